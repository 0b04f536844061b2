#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// The test bot in the street outside the houses, from a game saved there, as far as the street's own items
// reach: the basement's doors, and later, with the glass cutter from Juscelina's house, the tailor's window.
class StreetBotTest : public BonusTest {
 protected:
  void ResumeAt(const std::string& step) {
    StartAs(kPlayer);
    profile_state().Of(ProgressType::kStd).common.gamewin = true;
    Progress& bonus = profile_state().Of(ProgressType::kExt);
    const std::vector<std::string> walkthrough = BonusWalkthrough();
    for (auto name = walkthrough.begin(); *name != step; ++name) bonus.steps[*name] = {.done = true};
    for (const std::string& tutorial : level().game.tutorial_progress) bonus.steps[tutorial].done = true;
    bonus.common.gamestart = true;
    bonus.common.chapter = "levelext";
    bonus.common.currentroom = "rm_outsidehouseext";
    common().SaveProfiles();
    Restart();
    ASSERT_EQ(play().Room(), "rm_outsidehouseext");
  }
};

TEST_F(StreetBotTest, PlaysTheStreetToTheBasementsDoorsAndCutsTheTailorsWindow) {
  ResumeAt("opn_outsidehouseext");
  PlayTo("use_snowflakeext");
  for (const char* step : {"get_latchext", "get_lockplateext", "use_latchext", "get_gnomeshandext",
                           "get_angelext", "use_gnomeshandext", "get_tweezersext", "use_tweezersext",
                           "get_snowflakeext", "use_lockplateext", "use_snowflakeext"})
    EXPECT_TRUE(Done(step)) << step;

  ResumeAt("clk_tailorswindowintext");
  PlayTo("clk_tailorswindowintext");
  EXPECT_TRUE(CanClick("grm_outsidehouseext_tailorshouseext"));
}

}  // namespace
}  // namespace sb

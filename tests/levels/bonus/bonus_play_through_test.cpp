#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/levelext/walkthrough.h"
#include "tests/levels/bonus/bonus_fixture.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

// As far as the chapter's places are built; "clk_outroext" once it is whole.
constexpr char kBonusGoal[] = "win_mhoropehookext";

// The test bot plays the bonus chapter from its start in the main menu, through the pointer alone: every
// puzzle and search is won by its moves, none by the skip button, and nothing is reported amiss.
class BonusPlayThrough : public BonusFixture {};

TEST_F(BonusPlayThrough, TheBotPlaysTheBonusChapterThroughThePointerAsFarAsItIsBuilt) {
  BeginBonus();
  std::vector<std::string> skipped;
  const auto note_skip = [&] {
    const Context& level = LevelOf(play());
    if (level.port.skip_mg && (skipped.empty() || skipped.back() != level.cmn.current_mg))
      skipped.push_back(level.cmn.current_mg);
    return false;
  };
  ASSERT_TRUE(PlayTo(kBonusGoal, {.interrupt = note_skip}));
  EXPECT_THAT(skipped, testing::IsEmpty());
  const std::vector<std::string> walkthrough = BonusWalkthrough();
  const auto goal = std::ranges::find(walkthrough, kBonusGoal);
  ASSERT_NE(goal, walkthrough.end());
  for (auto step = walkthrough.begin(); step <= goal; ++step) EXPECT_TRUE(Done(*step)) << *step;
}

}  // namespace
}  // namespace sb

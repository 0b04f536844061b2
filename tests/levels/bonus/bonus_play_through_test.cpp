#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

constexpr char kBonusGoal[] = "clk_outroext";

// The test bot plays the bonus chapter from its start in the main menu to its closing film, through the
// pointer alone: every puzzle, mini-game and search is won by its moves, none by the skip button, and
// nothing is reported amiss. The credits then lead back to the main menu.
class BonusPlayThrough : public BonusTest {};

TEST_F(BonusPlayThrough, TheBotPlaysTheBonusChapterThroughThePointerToTheCredits) {
  Begin();
  std::vector<std::string> skipped;
  const auto note_skip = [&] {
    const Context& level = LevelOf(play());
    if (level.port.skip_mg && (skipped.empty() || skipped.back() != level.cmn.current_mg))
      skipped.push_back(level.cmn.current_mg);
    return false;
  };
  ASSERT_TRUE(PlayTo(kBonusGoal, {.interrupt = note_skip}));
  EXPECT_THAT(skipped, testing::IsEmpty());
  for (const std::string& step : BonusWalkthrough()) EXPECT_TRUE(Done(step)) << step;

  WaitForRoom("rm_credits");
  EXPECT_TRUE(profile_state().Of(ProgressType::kExt).common.gamewin);
  WaitFor("obj_credits_btn_quit");
  Click("obj_credits_btn_quit");
  WaitForRoom("rm_menu");
  EXPECT_TRUE(common().is_inmenunow);
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace sb

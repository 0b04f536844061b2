#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/interface/inventory/compound_items.h"
#include "levels/levelext/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tools/playtest/play_to.h"

namespace sb {
namespace {

constexpr char kBonusGoal[] = "clk_outroext";
constexpr char kAfterRemark[] = "bbt_after_";

// The test bot plays the bonus chapter from its start in the main menu to its closing film, through the
// pointer alone: every puzzle, mini-game and search is won by its moves, none by the skip button, and
// nothing is reported amiss. On the way the bar says a step's own word only after a conversation or a step
// in a close-up: every other step of the chapter ends in silence. The credits then lead back to the main
// menu.
class BonusPlayThrough : public BonusTest {};

TEST_F(BonusPlayThrough, TheBotPlaysTheBonusChapterThroughThePointerToTheCredits) {
  Begin();
  std::vector<std::string> skipped;
  std::vector<std::string> said;
  std::vector<std::string> out_of_turn;
  std::string bar;
  const auto watch = [&] {
    const Context& level = LevelOf(play());
    if (level.port.skip_mg && (skipped.empty() || skipped.back() != level.cmn.current_mg))
      skipped.push_back(level.cmn.current_mg);
    const std::string text = play()["txt_int_blackbartext"].Text();
    if (text == std::exchange(bar, text) || !text.starts_with(kAfterRemark)) return false;
    said.push_back(text);
    const std::string step = text.substr(std::string_view(kAfterRemark).size());
    const auto row = level.common_impl.hint.find(step);
    const bool in_close_up = row != level.common_impl.hint.end() && row->second.room == kCompoundItemRoom;
    if (!step.starts_with("dlg_") && !in_close_up) out_of_turn.push_back(text);
    return false;
  };
  ASSERT_TRUE(PlayTo(kBonusGoal, {.interrupt = watch}));
  EXPECT_THAT(skipped, testing::IsEmpty());
  EXPECT_THAT(said, testing::IsSupersetOf(
                        {"bbt_after_dlg_entrypointext_townswomanext1", "bbt_after_clk_brokenhookextopn"}));
  EXPECT_THAT(out_of_turn, testing::IsEmpty());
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

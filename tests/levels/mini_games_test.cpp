#include <string>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "tests/levels/story_mini_game_fixture.h"

namespace sb {
namespace {

// The rules panel lies where the bar is. A game entered for the first time comes in without the bar, as
// it does later on, and is not left under it for a moment; one that waits for an item keeps it.
TEST_F(MiniGameTest, TheRulesPanelNeverComesUpUnderTheBar) {
  StartAt("win_lighting1", "rm_autopartsstore1");
  Click("gmg_autopartsstore1_lighting1");
  EXPECT_EQ(play().Room(), "mg_lighting1");
  EXPECT_EQ(obj("int_inventory").Alpha(), 0);
  EXPECT_FALSE(CanClick("int_inventory"));
  WaitFor(kGameReset);
  EXPECT_TRUE(obj("int_button_info").IsShown());

  StartAt("use_sparkplug", "rm_busstop1");
  Click("gmg_busstop1_repaircar1");
  EXPECT_EQ(play().Room(), "mg_repaircar1");
  play().Wait(1);
  EXPECT_TRUE(obj("int_inventory").IsShown() && CanClick("int_inventory"));
  EXPECT_FALSE(obj("int_button_info").IsShown());
}

// The winning move saves its board: a quit before the win's end wins on the next entry.
TEST_F(MiniGameTest, AQuitDuringTheWinWinsOnTheNextEntry) {
  edit_profile = [](ProfileState& profile) {
    DiscRules::Board board = DiscRules::kSolved;
    board[0] = DiscRules::kPositions;  // One turn short of upright.
    profile.Of(ProgressType::kStd).steps["win_lighting1"].state = ToSaved(board);
  };
  StartAt("win_lighting1", "mg_lighting1");
  WaitForHud();
  play().Click(Disc(1));
  play().WaitUntil([this] { return cmn().current_mg.empty(); }, "the win to begin");
  ASSERT_FALSE(Done("win_lighting1"));
  Restart();
  WaitForStep("win_lighting1");
  EXPECT_EQ(play().Room(), "rm_autopartsstore1");
  EXPECT_EQ(Saved<DiscRules::Board>("win_lighting1"), DiscRules::kSolved);
  EXPECT_EQ(cmn().current_mg, "");
}

TEST_F(MiniGameTest, ADamagedSavedBoardStartsAgainWithOneWarning) {
  StartAt("win_repaircar1", "mg_repaircar1");
  EXPECT_THAT(WarningsAfterPlanting(ProgressType::kStd, "win_repaircar1",
                                    ToSaved(WiringRules::Board{{{1, 2, 3}, {4, 5, 6}, {7, 8, 8}}}),
                                    [this] { Restart(); }),
              testing::SizeIs(1));
  Click(Tile(1));
  Click(Tile(2));
  EXPECT_EQ(Saved<WiringRules::Board>("win_repaircar1"), WiringRules::Apply(WiringRules::kDefault, {1, 2}));
}

// A game won on entry, whose HUD never came up, leaves the bar to the player all the same.
TEST_F(MiniGameTest, ASavedSolvedGameWinsOnEntryLeavingNoHudAndTheBarInReach) {
  SaveWiring({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}});
  StartAt("win_repaircar1", "mg_repaircar1");
  WaitForStep("get_insulatingtape");
  EXPECT_FALSE(cmn().IsEventUnderWay("win_repaircar1") || CanClick(kGameSkip));
  EXPECT_EQ(cmn().current_mg, "");
  EXPECT_EQ(play().Room(), "rm_busstop1");
  TalkThrough();
  EXPECT_TRUE(obj("int_inventory").IsShown() && CanClick("int_inventory"));

  // A game walked into from its location, with no talk after it to bring the HUD back.
  edit_profile = [](ProfileState& profile) {
    ProgressEntry& win = profile.Of(ProgressType::kStd).steps["win_lighting1"];
    win.start = true;
    win.state = ToSaved(DiscRules::kSolved);
  };
  StartAt("win_lighting1", "rm_autopartsstore1");
  Click("gmg_autopartsstore1_lighting1");
  WaitForStep("win_lighting1");
  play().Settle();
  EXPECT_TRUE(obj("int_inventory").IsShown() && CanClick("int_inventory"));
}

}  // namespace
}  // namespace sb

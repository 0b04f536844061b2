#include <algorithm>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/level/mg_hotwater1/valve_rules.h"
#include "levels/level/mg_lighting1/disc_rules.h"
#include "levels/level/mg_repaircar1/wiring_rules.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kDepot[] = "rm_warehousedeadend1";

std::string Valve(int valve) { return "spr_hotwater1_valve_" + std::to_string(valve); }
std::string Pipe(int valve) { return "spr_hotwater1_tube_" + std::to_string(valve); }
std::string Disc(int disc) { return "spr_lighting1_circle_" + std::to_string(disc); }
std::string Tile(int piece) { return "spr_repaircar1_piece_" + std::to_string(piece); }

// The main story's mini-games, read through their saved boards.
class MiniGameTest : public StoryTest {
 protected:
  void DragValve(int valve, const Target& to) {
    play().Drag(Valve(valve), to);
    play().Settle();
  }
  bool IsLit(int valve) const { return obj(Valve(valve) + "_light_2").Visible(); }
  void SaveWiring(const WiringRules::Board& board) {
    edit_profile = [board](ProfileState& profile) {
      profile.Of(ProgressType::kStd).steps["win_repaircar1"].state = ToSaved(board);
    };
  }
};

TEST_F(MiniGameTest, HotWaterPlaysFromTheNoteToTheBucket) {
  StartAt("clk_hotwater1note", kDepot);
  Click("gmg_warehousedeadend1_hotwater1");
  EXPECT_FALSE(CanClick(Valve(8)) || CanClick(kGameReset) || obj(Valve(1)).Visible());
  Click("gfx_hotwater1_clk_hotwater1note_zone");
  WaitFor("spr_hotwater1_note_big");
  Click("spr_hotwater1_note_big");
  WaitFor("gfx_hotwater1_valve_zone");
  Click("gfx_hotwater1_valve_zone");
  Use("valve", "gfx_hotwater1_valve_zone");
  Click("gfx_hotwater1_clk_water_hh_zone");
  EXPECT_FALSE(Done("clk_water"));

  EXPECT_FALSE(IsLit(2));
  Click(Pipe(2));
  EXPECT_TRUE(IsLit(2));
  const Vec2 home = obj(Valve(8)).Pos();
  DragValve(8, Vec2{500, 400});
  EXPECT_EQ(obj(Valve(8)).Pos(), home);
  DragValve(8, Valve(1));
  Restart();
  EXPECT_TRUE(IsLit(1) && IsLit(2) && !IsLit(8));

  for (int slot = 3; slot < ValveRules::kValves; ++slot) {
    const int other = Saved<ValveRules::Board>("win_hotwater1").valves[slot - 1];
    if (other != slot) DragValve(slot, Valve(other));
  }
  for (const int valve : {5, 6, 8}) Click(Pipe(valve));
  ASSERT_TRUE(Done("win_hotwater1"));
  EXPECT_EQ(obj("txt_int_blackbartext").Text(), "bbt_after_win_hotwater1");
  Restart();
  EXPECT_TRUE(IsLit(8));
  EXPECT_FALSE(CanClick(Valve(8)) || CanClick(kGameSkip));

  Click("gfx_hotwater1_clk_water_zone");
  Click("spr_hotwater1_waterbucket");
  EXPECT_EQ(play().Room(), kDepot);
  Restart();
  EXPECT_TRUE(Holds("waterbucket"));
  EXPECT_FALSE(obj("spr_warehousedeadend1_mg_hotwater_bucket").Visible());
  Click("gmg_warehousedeadend1_hotwater1");
  EXPECT_EQ(play().Room(), "mg_hotwater1");
}

TEST_F(MiniGameTest, HotWaterResetsLeavesAndSkips) {
  StartAt("win_hotwater1", "mg_hotwater1");
  WaitFor(kGameReset);
  Click(kGameReset);
  DragValve(8, Valve(1));
  Click(kGameReset);
  EXPECT_EQ(Saved<ValveRules::Board>("win_hotwater1"), ValveRules::kDefault);
  Click("grm_hotwater1_warehousedeadend1");
  EXPECT_FALSE(CanClick(kGameReset));
  Click("gmg_warehousedeadend1_hotwater1");
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Done("win_hotwater1") && IsLit(8));
}

TEST_F(MiniGameTest, LightingIsWonByTurningEveryDiscUpright) {
  StartAt("win_lighting1", "mg_lighting1");
  play().Click(Disc(1));
  play().Click(obj(Disc(2)).PosIn());  // Too soon: the first is still turning.
  play().Settle();
  EXPECT_EQ(Saved<DiscRules::Board>("win_lighting1"), (DiscRules::Board{3, 6, 3, 7, 5, 4, 2, 5, 8}));
  WaitFor(kGameReset);
  Click(kGameReset);
  int disc = 0;
  for (const int presses : {7, 3, 6, 2, 4, 1, 7, 4, 1}) {
    if (++disc == 5) Restart();
    for (int i = 0; i < presses; ++i) Click(Disc(disc));
  }
  EXPECT_TRUE(Done("win_lighting1"));
  EXPECT_EQ(play().Room(), "rm_autopartsstore1");
  EXPECT_EQ(profile_state().achievements.counter.at("mg_without_skip"), 1);
  EXPECT_TRUE(profile_state().achievements.flag.at("mg_less_1min"));
}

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

TEST_F(MiniGameTest, LightingSkips) {
  StartAt("win_lighting1", "mg_lighting1");
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Done("win_lighting1"));
  EXPECT_EQ(Saved<DiscRules::Board>("win_lighting1"), DiscRules::kSolved);
  EXPECT_EQ(profile_state().achievements.counter.at("mg_without_skip"), 0);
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

TEST_F(MiniGameTest, WiringPlaysFromThePlugToTheRewards) {
  StartAt("use_sparkplug", "mg_repaircar1");
  EXPECT_FALSE(CanClick(Tile(1)));
  Click("gfx_repaircar1_sparkplug_zone");
  Use("sparkplug", "gfx_repaircar1_sparkplug_zone");
  EXPECT_EQ(obj("obj_repaircar1_piece_4_light_3").Alpha(), 1);
  EXPECT_EQ(obj("obj_repaircar1_piece_4_light_1").Alpha(), 0);
  Click(kGameReset);
  for (int cell = 0; cell < WiringRules::kPieces && !Done("win_repaircar1"); ++cell) {
    if (cell == 2) Restart();
    const int row = cell / WiringRules::kSize;
    const int column = cell % WiringRules::kSize;
    Click(Tile(Saved<WiringRules::Board>("win_repaircar1")[row][column]));
    Click(Tile(WiringRules::kSolved[row][column]));
  }
  EXPECT_TRUE(Done("win_repaircar1") && Holds("seal") && Holds("insulatingtape"));
  EXPECT_EQ(play().Room(), "rm_busstop1");
}

TEST_F(MiniGameTest, WiringThatFailedInPlayFailsAfterALoadThenResetsAndSkips) {
  SaveWiring({{{1, 2, 3}, {4, 5, 9}, {6, 7, 8}}});
  StartAt("win_repaircar1", "mg_repaircar1");
  play().Wait(Driver::kPatienceSeconds);
  ASSERT_FALSE(Done("win_repaircar1"));
  Click(kGameReset);
  EXPECT_EQ(Saved<WiringRules::Board>("win_repaircar1"), WiringRules::kDefault);
  Click(kGameSkip);
  EXPECT_TRUE(Holds("seal"));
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

/*
 * Plays the boiler's valve game by clicks and drags, once from the note to the bucket and once
 * through reset, leaving and skip. The saved board tells the tests which valve sits in which slot,
 * and the lamps show which valves are done.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_blackbartext.h"
#include "tests/levels/story_mini_game_fixture.h"

namespace sb {
namespace {

// The boiler's valves in the warehouse's dead end.
using HotWaterTest = MiniGameTest;

TEST_F(HotWaterTest, HotWaterPlaysFromTheNoteToTheBucket) {
  StartAt("clk_hotwater1note", kDepot);
  Click("gmg_warehousedeadend1_hotwater1");
  EXPECT_FALSE(CanClick(Valve(8)) || CanClick(kGameReset) || obj(Valve(1)).Visible());
  Click("gfx_hotwater1_clk_hotwater1note_zone");
  WaitFor("spr_hotwater1_note_big");
  Click("spr_hotwater1_note_big");
  WaitFor("gfx_hotwater1_valve_zone");
  Click("gfx_hotwater1_valve_zone");
  // The valve picked up here goes back on the same zone as an item; until the note is read, valve
  // 1 is not even visible.
  Use("valve", "gfx_hotwater1_valve_zone");
  Click("gfx_hotwater1_clk_water_hh_zone");
  EXPECT_FALSE(Done("clk_water"));

  EXPECT_FALSE(IsLit(2));
  Click(Pipe(2));
  EXPECT_TRUE(IsLit(2));
  const Vec2 home = obj(Valve(8)).Pos();
  DragValve(8, Vec2{500, 400});
  // A valve dropped away from the others returns to its place.
  EXPECT_EQ(obj(Valve(8)).Pos(), home);
  DragValve(8, Valve(1));
  Restart();
  EXPECT_TRUE(IsLit(1) && IsLit(2) && !IsLit(8));

  // Slots count from 1, the array from 0. If slot 3 holds valve 5, valve 3 is dropped on valve 5
  // and the two change places. The last slot needs no turn, as the swaps before it leave only its
  // own valve.
  for (int slot = 3; slot < ValveRules::kValves; ++slot) {
    const int other = Saved<ValveRules::Board>("win_hotwater1").valves[slot - 1];
    if (other != slot) DragValve(slot, Valve(other));
  }
  // Words for the win, were there any, would not be said: the lit lamps say it all.
  engine().strings.Set("bbt_after_win_hotwater1", "Said after the win.");
  // Order alone does not win: these pipes still have to be clicked, as pipe 2 was above.
  for (const int valve : {5, 6, 8}) Click(Pipe(valve));
  ASSERT_TRUE(Done("win_hotwater1"));
  EXPECT_FALSE(modules().Find<IntBlackbartext>()->isalreadyshow);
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

TEST_F(HotWaterTest, HotWaterResetsLeavesAndSkips) {
  StartAt("win_hotwater1", "mg_hotwater1");
  WaitFor(kGameReset);
  Click(kGameReset);
  DragValve(8, Valve(1));
  Click(kGameReset);
  // Reset must write the starting board to the save too, not just move the pictures.
  EXPECT_EQ(Saved<ValveRules::Board>("win_hotwater1"), ValveRules::kDefault);
  Click("grm_hotwater1_warehousedeadend1");
  EXPECT_FALSE(CanClick(kGameReset));
  Click("gmg_warehousedeadend1_hotwater1");
  // The skip is clicked only after the full patience time has passed.
  play().Wait(Driver::kPatienceSeconds);
  Click(kGameSkip);
  EXPECT_TRUE(Done("win_hotwater1") && IsLit(8));
}

}  // namespace
}  // namespace sb

/*
 * Plays the car's wiring puzzle through from the plug to its rewards, then takes up a saved board
 * that does not win. Both tests read the board back from saved progress, so they cover what play
 * stores as well.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "tests/levels/story_mini_game_fixture.h"

namespace sb {
namespace {

// The car's wiring at the bus stop.
using RepairCarTest = MiniGameTest;

TEST_F(RepairCarTest, WiringPlaysFromThePlugToTheRewards) {
  StartAt("use_sparkplug", "mg_repaircar1");
  EXPECT_FALSE(CanClick(Tile(1)));
  Click("gfx_repaircar1_sparkplug_zone");
  Use("sparkplug", "gfx_repaircar1_sparkplug_zone");
  EXPECT_EQ(obj("obj_repaircar1_piece_4_light_3").Alpha(), 1);
  EXPECT_EQ(obj("obj_repaircar1_piece_4_light_1").Alpha(), 0);
  Click(kGameReset);
  // Goes through the cells in reading order, exchanging the piece now in each for the one kSolved
  // wants there. The board is read afresh each time because earlier exchanges have moved pieces.
  for (int cell = 0; cell < WiringRules::kPieces && !Done("win_repaircar1"); ++cell) {
    // With two cells handled, the rest must go on from the saved board.
    if (cell == 2) Restart();
    const int row = cell / WiringRules::kSize;
    const int column = cell % WiringRules::kSize;
    Click(Tile(Saved<WiringRules::Board>("win_repaircar1")[row][column]));
    Click(Tile(WiringRules::kSolved[row][column]));
  }
  EXPECT_TRUE(Done("win_repaircar1") && Holds("seal") && Holds("insulatingtape"));
  EXPECT_EQ(play().Room(), "rm_busstop1");
}

TEST_F(RepairCarTest, WiringThatFailedInPlayFailsAfterALoadThenResetsAndSkips) {
  SaveWiring({{{1, 2, 3}, {4, 5, 9}, {6, 7, 8}}});
  StartAt("win_repaircar1", "mg_repaircar1");
  play().Wait(Driver::kPatienceSeconds);
  ASSERT_FALSE(Done("win_repaircar1"));
  Click(kGameReset);
  EXPECT_EQ(Saved<WiringRules::Board>("win_repaircar1"), WiringRules::kDefault);
  Click(kGameSkip);
  EXPECT_TRUE(Holds("seal"));
}

}  // namespace
}  // namespace sb

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/levelext/walkthrough.h"
#include "tests/levels/bonus/cave_ext_fixture.h"
#include "tests/support/restart_along.h"

namespace sb {
namespace {

// The cave's part of the chapter: from the first visit to Juscelina's rose.
std::vector<std::string> CaveSteps() {
  std::vector<std::string> steps = BonusWalkthrough();
  steps.erase(steps.begin(), std::ranges::find(steps, "opn_caveext"));
  steps.erase(std::ranges::find(steps, "get_juscelinesroseext") + 1, steps.end());
  return steps;
}

using CaveBotTest = RestartAlong<CaveFixture>;

// The bot plays the whole cave by the pointer: the trap, Grisello's story scene, the list's close-up and
// the sliding mosaic, slid tile by tile.
TEST_F(CaveBotTest, TheBotPlaysTheCaveToJuscelinasRose) {
  ResumeAt("opn_caveext", {}, WhiteKeyUsed);
  PlayTo("get_juscelinesroseext");
  for (const std::string& step : CaveSteps()) EXPECT_TRUE(Done(step)) << step;
  EXPECT_TRUE(Holds("juscelinesroseext") && Holds("residentsgiftsext"));
  // The mosaic was slid, not skipped: each slide short of the last saved its board.
  EXPECT_FALSE(cmn().FindEntry("win_mosaicext")->state.IsNothing());
  for (const char* item :
       {"chainext", "blackkeyext", "mechanismhandleext", "frozencauldronext", "mosaicpiecesext", "hacksawext",
        "amuletchefext", "correctionalsetext", "listofmischiefext"})
    EXPECT_FALSE(Holds(item)) << item;
}

// After every step of the cave a restart brings back the same steps, items and places to press.
TEST_F(CaveBotTest, ARestartAfterAnyStepOfTheCaveChangesNothing) {
  ResumeAt("opn_caveext", {}, WhiteKeyUsed);
  std::vector<std::string> steps = CaveSteps();
  std::erase(steps, "use_whitekeyext");
  ExpectEveryRestartToChangeNothing(
      {.steps = steps,
       .walkthrough = BonusWalkthrough(),
       .places = {"gzz_caveext_bonfireext", "gzz_caveext_mechanismext", "gzz_caveext_mosaicext",
                  "gzz_caveext_chestwiththingsext", "gho_caveext_grisellostoryext",
                  "grm_caveext_catstownparkext", "gfx_caveext_dlg_caveext_griselloext1_zone",
                  "gfx_caveext_dlg_caveext_griselloext2_zone", "gfx_caveext_correctionalsetext_zone",
                  "gfx_caveext_clk_releaseext_zone"},
       .play_to = [this](const std::string& step) { return PlayTo(step); },
       .home = [] { return std::string(kCave); },
       .restart =
           [this] {
             Restart();
             return true;
           }});
}

}  // namespace
}  // namespace sb

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/level/walkthrough.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/restart_along.h"

namespace sb {
namespace {

// From a game saved on the way into the kitchen, the test bot plays the kitchen to the closing film, its
// small search and the sandwich counter included, and the credits take the story back to the menu.
TEST_F(StoryTest, TheBotPlaysTheKitchenToTheEndOfTheStory) {
  StartAt("opn_kitchen3", "rm_kitchen3");
  PlayTo("clk_outro3");
  std::vector<std::string> kitchen = StoryWalkthrough();
  kitchen.erase(kitchen.begin(), std::ranges::find(kitchen, "opn_kitchen3"));
  for (const std::string& step : kitchen) EXPECT_TRUE(Done(step)) << step;
  for (const char* item : {"toytaxi", "recipe3", "tack", "productset", "timer", "daddysandwiches"})
    EXPECT_FALSE(Holds(item)) << item;
  play().WaitUntil([&] { return InMenu(); }, "the credits to end");
  EXPECT_TRUE(profile_state().Of(ProgressType::kStd).common.gamewin);
  EXPECT_EQ(profile_state().Of(ProgressType::kStd).common.currentroom, "rm_kitchen3");
}

// After every step of Jacob's house and the kitchen a restart brings back the same steps, items and places
// to press.
using KitchenRestartTest = RestartAlong<StoryTest>;

TEST_F(KitchenRestartTest, ChangesNothingAfterAnyStepOfJacobsHouseAndTheKitchen) {
  StartAt("dlg_jacobshouse3_nick4", "rm_jacobshouse3");
  Give("screws");
  std::vector<std::string> stretch = StoryWalkthrough();
  stretch.erase(stretch.begin(), std::ranges::find(stretch, "dlg_jacobshouse3_nick4"));
  stretch.erase(std::ranges::find(stretch, "use_daddysandwiches"), stretch.end());
  ExpectEveryRestartToChangeNothing(
      {.steps = stretch,
       .walkthrough = StoryWalkthrough(),
       .places = {"gzz_kitchen3_diningtable3", "gzz_kitchen3_widewindowsill3", "gzz_kitchen3_oven3",
                  "gzz_kitchen3_kitchenstands3", "gmg_kitchen3_makesandwich3",
                  "gfx_kitchen3_dlg_kitchen3_parents1_zone", "grm_kitchen3_jacobshouse3"},
       .play_to = [this](const std::string& step) { return PlayTo(step); },
       .home = [this] { return std::string(Done("use_fuse") ? "rm_kitchen3" : "rm_jacobshouse3"); },
       .restart =
           [this] {
             Restart();
             // The screws come from the reception, whose steps this save does not hold.
             if (!Done("use_screws")) Give("screws");
             return true;
           }});
}

// The big ring is set in the chest's lock and nothing more: the bot then plays the lock like any scene, and
// goes on to the chest, the garland and the light.
TEST_F(StoryTest, TheBotPlaysJacobsHouseThroughItsRingLock) {
  StartAt("opn_jacobshouse3", "rm_jacobshouse3");
  Give("screws");
  PlayTo("use_bigcircle");
  EXPECT_FALSE(Done("clk_afterhounusuallock3") || Done("get_newgarland")) << "the use alone";
  PlayTo("use_fuse");
  for (const char* step : {"opn_unusuallock3", "win_unusuallock3", "clk_afterhounusuallock3", "get_fuse3"})
    EXPECT_TRUE(Done(step)) << step;
  EXPECT_TRUE(Holds("toytaxi") && !Holds("fuse"));
}

}  // namespace
}  // namespace sb

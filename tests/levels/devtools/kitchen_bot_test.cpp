#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/level/walkthrough.h"
#include "tests/support/story_fixture.h"

namespace sb {
namespace {

// From a game saved on the way into the kitchen, with the toy taxi from Jacob's house in hand, the test bot
// plays the kitchen to the closing film, its small search and the sandwich counter included, and the
// credits take the story back to the menu.
TEST_F(StoryFixture, TheBotPlaysTheKitchenToTheEndOfTheStory) {
  StartAt("opn_kitchen3", "rm_kitchen3");
  Give("toytaxi");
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

}  // namespace
}  // namespace sb

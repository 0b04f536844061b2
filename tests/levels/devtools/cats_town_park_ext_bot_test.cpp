#include <gtest/gtest.h>

#include "tests/levels/bonus/cats_town_park_ext_fixture.h"

namespace sb {
namespace {

// From a game saved just before the town's gifts go back under the tall spruce, the test bot puts them
// there with Juscelina's rose, plays the gift game, and the closing film and the credits end the chapter
// in the main menu.
TEST_F(CatsTownParkFixture, TheBotEndsTheChapterFromTheGiftsToTheCredits) {
  ResumeAt("use_residentsgiftsext");
  Hand("juscelinesroseext");
  Hand("residentsgiftsext");
  ASSERT_TRUE(PlayTo("clk_outroext"));
  for (const char* step : {"use_residentsgiftsext", "use_juscelinesroseext", "win_placinggiftsext"})
    EXPECT_TRUE(Done(step)) << step;
  play().WaitUntil([&] { return InMenu(); }, "the credits to end");
  EXPECT_TRUE(profile_state().Of(ProgressType::kExt).common.gamewin);
  EXPECT_EQ(profile_state().Of(ProgressType::kExt).common.currentroom, kPark);
}

}  // namespace
}  // namespace sb

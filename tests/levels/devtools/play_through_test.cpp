#include <gmock/gmock.h>

#include <string>

#include "levels/level/walkthrough.h"
#include "tests/support/story_fixture.h"

namespace sb {
namespace {

constexpr char kLastStep[] = "clk_outro1";

class PlayThroughTest : public StoryFixture {
 protected:
  void StartNewGame() { StartAt("opn_entrypoint", "rm_entrypoint"); }
  void ExpectChapterDone() const {
    for (const std::string& step : StoryWalkthrough()) {
      EXPECT_TRUE(Done(step)) << step;
      if (step == kLastStep) break;
    }
  }
};

TEST_F(PlayThroughTest, ChapterOneInWalkthroughOrderWithTutorials) {
  tutorials = true;
  StartNewGame();
  PlayTo(kLastStep);
  ExpectChapterDone();
  EXPECT_EQ(play().Room(), "rm_townsquare2");
  EXPECT_THAT(play().Items(), testing::UnorderedElementsAre("inv_awl", "inv_blueball", "inv_burntgarland2"));
}

TEST_F(PlayThroughTest, ChapterOneAsTheHintLeads) {
  StartNewGame();
  PlayTo(kLastStep, {.order = TestBot::Order::kNearestFirst});
  ExpectChapterDone();
}

}  // namespace
}  // namespace sb

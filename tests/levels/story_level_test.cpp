#include <gmock/gmock.h>

#include <set>

#include "levels/level/walkthrough.h"
#include "tests/support/story_fixture.h"
#include "tests/support/story_items.h"

namespace sb {
namespace {

using testing::UnorderedElementsAre;
using StoryLevelTest = StoryFixture;

TEST(Walkthrough, ListsEachStepOnceAndEveryTakeBeforeItsUse) {
  std::set<std::string> steps;
  std::set<std::string> items;
  for (const std::string& step : StoryWalkthrough()) {
    EXPECT_TRUE(steps.insert(step).second) << step;
    if (const std::string item = ItemGivenBy(step); !item.empty()) {
      items.insert(item);
      EXPECT_FALSE(steps.contains(StepThatSpends(item))) << step;
    }
    if (step.starts_with("use_") && !steps.contains("clk_outro1")) {
      EXPECT_TRUE(items.contains(GetObjectName(step))) << step;
    }
  }
}

TEST_F(StoryLevelTest, ResumesWithWhatWasTakenAndNotYetUsed) {
  StartAt("use_valve", "rm_warehousedeadend1");
  Restart();
  EXPECT_EQ(play().Room(), "rm_warehousedeadend1");
  EXPECT_THAT(play().Items(), UnorderedElementsAre("inv_valve", "inv_pipecut", "inv_roundsnowflake",
                                                   "inv_invoicecopy", "inv_musicbox1"));
}

}  // namespace
}  // namespace sb

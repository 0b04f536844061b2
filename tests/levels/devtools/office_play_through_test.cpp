#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/hubs.h"
#include "levels/level/walkthrough.h"
#include "tests/support/story_fixture.h"

namespace sb {
namespace {

// Sam's bedroom and the office reception, played by the bot from the first step of the bedroom to Sam's going
// home. What the places before them give is handed over first, as they are another stretch of the chapter.
class OfficePlayThroughTest : public StoryFixture {
 protected:
  void StandIn(const std::string& item) {
    if (!obj("inv_" + item).Exists())
      ld().CopyObj("inv_goldenstar", "inv_" + item, ObjectKind::kSprite, "level_inv_hub");
    Give(item);
  }
};

TEST_F(OfficePlayThroughTest, FromSamsBedroomToSamGoingHome) {
  StartAt("opn_samsbedroom3", "rm_samsbedroom3");
  for (const char* item : {"santadummy", "metalpaw", "metalleg"}) StandIn(item);
  ASSERT_TRUE(PlayTo("clk_vidgoforsam"));
  EXPECT_EQ(play().Room(), "rm_reception3");
  // The first lollipop piece lies at the apartment house's door, so the set is made whole by hand.
  ASSERT_TRUE(PlayTo("get_lollipop5"));
  obj("inv_lollipop").Set(Prop::kDrag, true);
  ASSERT_TRUE(PlayTo("clk_vidgohome"));
  EXPECT_EQ(cmn().ActiveProgress().common.currentroom, "rm_jacobshouse3");
  bool from_bedroom = false;
  for (const std::string& step : StoryWalkthrough()) {
    from_bedroom = from_bedroom || step == "opn_samsbedroom3";
    if (from_bedroom) {
      EXPECT_TRUE(Done(step)) << step;
    }
    if (step == "clk_vidgohome") break;
  }
  // Jacob's house is another stretch of the chapter; where it is not built yet, the room change finds
  // nothing.
  std::vector<std::string> problems = TakeProblems();
  std::erase(problems, "missing object: rm_jacobshouse3");
  EXPECT_THAT(problems, testing::IsEmpty());
}

}  // namespace
}  // namespace sb

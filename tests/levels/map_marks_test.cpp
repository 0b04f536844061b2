#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "game/hubs.h"
#include "game/interface/map/int_map.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

constexpr char kHouse[] = "rm_jacobshouse3";
constexpr char kReception[] = "rm_reception3";
constexpr char kWayBack[] = "grm_jacobshouse3_reception3";
constexpr char kWayOn[] = "grm_reception3_jacobshouse3";

// A lock marks a place on the map and refuses the map's jumps there; the ways on foot into it stay as the
// places have them.
class MapMarksTest : public StoryTest {
 protected:
  bool LockedOnMap(const std::string& room) const {
    const MapRoom* found = modules().Find<IntMapImpl>()->chart.FindRoom(room);
    return found != nullptr && found->locked;
  }
};

// Once Jacob's house is reached the reception is locked on the map, and the house's passage back still leads
// into it, both ways, after a restart too: at the first visit, and with the story at its end.
TEST_F(MapMarksTest, TheReceptionLockedOnTheMapIsStillReachedFromJacobsHouse) {
  for (const char* step : {"opn_jacobshouse3", "use_daddysandwiches"}) {
    SCOPED_TRACE(step);
    StartAt(step, kHouse);
    for (int visit = 0; visit < 2; ++visit) {
      ASSERT_EQ(play().Room(), kHouse);
      EXPECT_TRUE(LockedOnMap("reception3")) << visit;
      Click(kWayBack);
      EXPECT_EQ(play().Room(), kReception) << visit;
      Click(kWayOn);
      Restart();
    }
  }
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace sb

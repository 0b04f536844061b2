#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/hubs.h"
#include "game/interface/map/int_map.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A place closed on the map is closed on foot too: no location's arrow leads into it.
class MapMarksTest : public StoryTest {
 protected:
  // The arrows of every location that still lead into a location marked closed.
  std::vector<std::string> ArrowsIntoClosedPlaces() const {
    std::vector<std::string> open;
    const MapChart& chart = modules().Find<IntMapImpl>()->chart;
    for (const MapRoom& closed : chart.Rooms()) {
      if (!closed.locked) continue;
      for (const MapRoom& from : chart.Rooms()) {
        const std::string arrow = "grm_" + from.key + "_" + closed.key;
        if (obj(arrow).Exists() && obj(arrow).Visible() && obj(arrow).Input()) open.push_back(arrow);
      }
    }
    return open;
  }
};

TEST_F(MapMarksTest, NoArrowLeadsIntoAPlaceTheMapMarksClosed) {
  struct Moment {
    const char* step;
    const char* room;
    const char* closed;  // A place the map marks closed by then.
  };
  for (const Moment& moment : {Moment{"opn_reception3", "rm_reception3", "samsbedroom3"},
                               Moment{"opn_jacobshouse3", "rm_jacobshouse3", "reception3"},
                               Moment{"use_daddysandwiches", "rm_kitchen3", "reception3"}}) {
    SCOPED_TRACE(moment.step);
    StartAt(moment.step, moment.room);
    ASSERT_TRUE(modules().Find<IntMapImpl>()->chart.FindRoom(moment.closed)->locked);
    EXPECT_THAT(ArrowsIntoClosedPlaces(), testing::IsEmpty());
    Restart();
    EXPECT_THAT(ArrowsIntoClosedPlaces(), testing::IsEmpty());
  }
  EXPECT_THAT(TakeProblems(), testing::IsEmpty());
}

}  // namespace
}  // namespace sb

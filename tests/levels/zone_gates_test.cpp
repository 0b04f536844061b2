#include <ostream>
#include <string>

#include "game/hubs.h"
#include "tests/support/story_fixture.h"

namespace sb {
namespace {

// A thing that a room shows of one of its zones, and the gate that should open the zone wherever the thing
// is pressed.
struct ShownPart {
  const char* step;  // Played up to, in its room.
  const char* room;
  const char* picture;
  const char* gate;
};

void PrintTo(const ShownPart& part, std::ostream* out) { *out << part.picture; }

class ZoneGatesTest : public StoryFixture, public testing::WithParamInterface<ShownPart> {};

// The picture is pressed near its edges as well as at its middle: a player aims at any part of it.
TEST_P(ZoneGatesTest, WhatTheRoomShowsOfAZoneOpensItWherePressed) {
  const ShownPart& part = GetParam();
  StartAt(part.step, part.room);
  ASSERT_TRUE(obj(part.picture).IsShown());
  const Rect bounds = obj(part.picture).BoundsIn();
  for (const float across : {0.2f, 0.5f, 0.8f}) {
    for (const float down : {0.2f, 0.5f, 0.8f}) {
      const Vec2 point{bounds.x + bounds.w * across, bounds.y + bounds.h * down};
      EXPECT_EQ(engine().GetInput().HitTest(point), part.gate) << point.x << "," << point.y;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    ThirdChapter, ZoneGatesTest,
    testing::Values(ShownPart{"get_turntable", "rm_outsideentrance3",
                              "spr_outsideentrance3_zz_castironbench_lock1",
                              "gzz_outsideentrance3_castironbench3"},
                    ShownPart{"get_amuletlightning", "rm_jacobshouse3",
                              "spr_jacobshouse3_zz_roofcanopy3_amuletlightning",
                              "gzz_jacobshouse3_roofcanopy3"},
                    ShownPart{"get_amuletlightning", "rm_jacobshouse3", "spr_jacobshouse3_zz_garage3_fuse1",
                              "gzz_jacobshouse3_garage3"}),
    [](const testing::TestParamInfo<ShownPart>& info) { return std::string(info.param.picture); });

}  // namespace
}  // namespace sb

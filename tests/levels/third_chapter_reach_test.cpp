#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// A thin thing to take in a close-up of the third chapter: a press anywhere on its picture takes it, not only
// a press on its strokes.
struct ThinTake {
  const char* step;  // Played up to: the take is next, or after it.
  const char* room;
  const char* gate;
  const char* picture;
};
void PrintTo(const ThinTake& take, std::ostream* out) { *out << take.picture; }

class ThinTakesTest : public StoryTest, public testing::WithParamInterface<ThinTake> {};

TEST_P(ThinTakesTest, APressAnywhereOnItsPictureTakesIt) {
  const ThinTake& take = GetParam();
  StartAt(take.step, take.room);
  Click(take.gate);
  const Obj picture = obj(take.picture);
  ASSERT_TRUE(picture.IsShown());
  // Points across the picture as it is drawn, turned with it.
  const Rect box = picture.BoundsIn(take.picture);
  std::vector<std::string> missed;
  for (const float across : {0.2f, 0.5f, 0.8f}) {
    for (const float down : {0.2f, 0.5f, 0.8f}) {
      const Vec2 point = picture.ToField({box.x + box.w * across, box.y + box.h * down});
      const std::string hit = engine().GetInput().HitTest(point);
      if (hit != take.picture)
        missed.push_back(std::to_string(across) + "," + std::to_string(down) + " " + hit);
    }
  }
  EXPECT_THAT(missed, testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(
    ThirdChapter, ThinTakesTest,
    testing::Values(ThinTake{"get_catmint", "rm_mayusapartment3", "gzz_mayusapartment3_coffeetable3",
                             "spr_coffeetable3_catmint"},
                    ThinTake{"get_cane", "rm_mayusapartment3", "gzz_mayusapartment3_undersofa3",
                             "spr_undersofa3_cane"},
                    ThinTake{"get_hook", "rm_reception3", "gzz_reception3_fax3", "spr_fax3_hook"}),
    [](const testing::TestParamInfo<ThinTake>& info) { return std::string(info.param.picture); });

// An item dropped where a close-up shows it going: on the pump's spout, the end of the rod's new line, the
// fax machine, or anywhere on the pass it holds together.
struct ShownWay {
  const char* step;  // Played up to; the step is the drop.
  const char* room;
  const char* open;  // The zone's gate, or the compound item to open.
  const char* item;
  const char* where;  // An object, or the zone's root for a point in its own coordinates.
  Vec2 at;
};
void PrintTo(const ShownWay& way, std::ostream* out) { *out << way.step; }

class ShownWaysTest : public StoryTest, public testing::WithParamInterface<ShownWay> {};

TEST_P(ShownWaysTest, TheItemDroppedWhereTheCloseUpShowsItsWayIsUsed) {
  const ShownWay& way = GetParam();
  StartAt(way.step, way.room);
  const std::string open = way.open;
  if (open.starts_with("gzz_")) {
    Click(open);
  } else {
    OpenItem(open);
  }
  const Vec2 point = obj(way.where).ToField(way.at);
  const std::string hit = engine().GetInput().HitTest(point);
  Use(way.item, point);
  EXPECT_TRUE(Done(way.step)) << way.item << " dropped on " << hit;
}

INSTANTIATE_TEST_SUITE_P(
    ThirdChapter, ShownWaysTest,
    testing::Values(
        ShownWay{"use_emptybottle",
                 "rm_outsideentrance3",
                 "gzz_outsideentrance3_flowerbed3",
                 "emptybottle",
                 "zz_flowerbed3",
                 {205, -25}},
        ShownWay{"use_hook", "rm_reception3", "gzz_reception3_stand3", "hook", "anm_stand3_use_hook", {}},
        ShownWay{
            "use_samdiary_fax3", "rm_reception3", "gzz_reception3_fax3", "samdiary", "zz_fax3", {20, -60}},
        ShownWay{"use_glue3", "rm_reception3", "passbase3", "glue3", "inv_complex_passbase3", {-70, -35}}),
    [](const testing::TestParamInfo<ShownWay>& info) { return std::string(info.param.step); });

}  // namespace
}  // namespace sb

#include <gmock/gmock.h>

#include <ostream>
#include <string>

#include "engine/input/input.h"
#include "game/hints/hint_table.h"
#include "game/hubs.h"
#include "tests/support/chapter.h"
#include "tests/support/chapter_fixture.h"

namespace sb {
namespace {

// Of the points of a grid over a thing's drawn box, this share at least must give the thing to a press: a
// player aims near a handle or a pair of scissors, and not only on its strokes.
constexpr float kShareReached = 0.6f;
constexpr int kGrid = 12;

// A thin thing to take, and where the player meets it. The third chapter's cane, catmint and hook have a
// test of their own, pressed across their turned pictures.
struct ThinTake {
  const char* step;  // Its take: the saved game is taken up just before it, ...
  const char* room;  // ... in this room, with the zone that holds it open.
  bool bonus = false;
};
void PrintTo(const ThinTake& row, std::ostream* out) { *out << row.step; }

const ThinTake kThinTakes[] = {
    {"get_massivehandle", "rm_mayusapartment3"},  // The coffee table's drawer handle.
    {"get_glowstick", "rm_mayusapartment3"},
    {"get_emptybottle", "rm_mayusapartment3"},
    {"get_seamripper", "rm_samsbedroom3"},
    {"get_pump", "rm_outsideentrance3"},
    {"get_lollipop1", "rm_outsideentrance3"},
    {"get_childrenrake", "rm_warehousedeadend1"},
    {"get_carrot", "rm_warehousedeadend1"},
    {"get_scoop", "rm_busstop1"},
    {"get_screwdriver3", "rm_jacobshouse3"},
    {"get_wirecuttersext", "rm_catstownparkext", true},
    {"get_cutterext", "rm_juscelinashouseext", true},
    {"get_hammerext", "rm_tailorshouseext", true},
    {"get_hairpinext", "rm_outsideparkext", true},
};

class ThinThingsTest : public StoryTest, public testing::WithParamInterface<ThinTake> {
 protected:
  // The share of the grid over the take's box whose press reaches the take or its pick zone.
  float ShareReached(const std::string& take) const {
    const std::string pick_zone = "gfx_" + take.substr(take.find('_') + 1);
    const Rect box = obj(take).BoundsIn();
    int reached = 0;
    for (int row = 0; row < kGrid; ++row) {
      for (int column = 0; column < kGrid; ++column) {
        const Vec2 point{box.x + box.w * (column + 0.5f) / kGrid, box.y + box.h * (row + 0.5f) / kGrid};
        const std::string hit = engine().GetInput().HitTest(point);
        reached += !hit.empty() && (obj(hit).IsInside(take) || hit == pick_zone);
      }
    }
    return static_cast<float>(reached) / (kGrid * kGrid);
  }
};

// A thin thing is taken by a press over most of the box it is drawn in, wherever the player aims round it.
TEST_P(ThinThingsTest, AreTakenOverMostOfTheirBox) {
  const ThinTake& row = GetParam();
  if (row.bonus) PlayChapter(BonusChapter());
  StartAt(row.step, row.room);
  const HintEntry* hint = common_impl().FindHint(row.step);
  ASSERT_NE(hint, nullptr);
  if (hint->zz_gate.starts_with("gzz_")) Click(hint->zz_gate);
  ASSERT_TRUE(obj(hint->get_obj).IsInputEnabled()) << hint->get_obj;
  EXPECT_GE(ShareReached(hint->get_obj), kShareReached) << hint->get_obj;
  Click(hint->get_obj);
  EXPECT_TRUE(Done(row.step));
}

INSTANTIATE_TEST_SUITE_P(EveryChapter, ThinThingsTest, testing::ValuesIn(kThinTakes),
                         [](const testing::TestParamInfo<ThinTake>& info) { return info.param.step; });

}  // namespace
}  // namespace sb

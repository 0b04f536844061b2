#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "tests/support/chapter_fixture.h"
#include "tests/support/pressable_picture.h"

namespace sb {
namespace {

// A point of a picture, and what a press there reaches: the thing drawn there, and not its neighbour's place.
struct HitPoint {
  const char* name;
  const char* step;   // The saved game is taken up just before it...
  const char* room;   // ... in this room.
  const char* gate;   // The zone to open first, if any.
  const char* frame;  // The point is in this object's own coordinates.
  Vec2 at;
  const char* object;  // What the hit test gives there, or must not give.
  bool gives;
};
void PrintTo(const HitPoint& point, std::ostream* out) { *out << point.name; }

class HitAreasTest : public StoryTest, public testing::WithParamInterface<HitPoint> {};

constexpr char kSquare[] = "rm_townsquare2";
constexpr char kAlley[] = "rm_snowyalley2";
constexpr char kSoldierGate[] = "gzz_snowyalley2_christmasinstallation2";
constexpr char kSoldiersMouth[] = "anm_christmasinstallation2_mouth";
constexpr char kTwineZone[] = "gfx_christmasinstallation2_twine_zone";
constexpr char kSquareRoot[] = "rm_townsquare2";
constexpr char kColumnGate[] = "gzz_townsquare2_parkingcolumn2";
constexpr char kArchwayGate[] = "gzz_townsquare2_darkarchway2";
constexpr char kStoreroom[] = "ho_indarkness3";
constexpr char kStoreroomWayOut[] = "grm_indarkness3_mayusapartment3";

const HitPoint kHitPoints[] = {
    {"TheParkingColumn", "get_longbranch", kSquare, nullptr, kSquareRoot, {250, 520}, kColumnGate, true},
    {"TheSaltBinAtItsFoot", "get_longbranch", kSquare, nullptr, kSquareRoot, {292, 570}, kColumnGate, true},
    {"TheDrainBesideIt", "get_longbranch", kSquare, nullptr, kSquareRoot, {370, 618}, kColumnGate, true},
    {"TheBanksDoorBesideIt", "get_longbranch", kSquare, nullptr, kSquareRoot, {376, 450}, kColumnGate, false},
    {"TheFirBesideIt", "get_longbranch", kSquare, nullptr, kSquareRoot, {364, 540}, kColumnGate, false},
    {"TheArchway", "get_longbranch", kSquare, nullptr, kSquareRoot, {930, 430}, kArchwayGate, true},
    {"TheNoticeBesideTheArchway",
     "get_longbranch",
     kSquare,
     nullptr,
     kSquareRoot,
     {1016, 425},
     kArchwayGate,
     false},
    {"TheStoreroomsArrow",
     "win_indarkness3",
     kStoreroom,
     nullptr,
     kStoreroomWayOut,
     {0, 0},
     kStoreroomWayOut,
     true},
    // The way out answers on its drawn arrow, and the bare floor round it leaves nobody out of the search.
    {"TheArrowsLeftWing",
     "win_indarkness3",
     kStoreroom,
     nullptr,
     kStoreroomWayOut,
     {-44, -10},
     kStoreroomWayOut,
     true},
    {"TheArrowsRightWing",
     "win_indarkness3",
     kStoreroom,
     nullptr,
     kStoreroomWayOut,
     {44, -10},
     kStoreroomWayOut,
     true},
    {"TheFloorWellAboveTheArrow",
     "win_indarkness3",
     kStoreroom,
     nullptr,
     kStoreroomWayOut,
     {-20, -34},
     kStoreroomWayOut,
     false},
    {"TheFloorBesideTheArrow",
     "win_indarkness3",
     kStoreroom,
     nullptr,
     kStoreroomWayOut,
     {96, 10},
     kStoreroomWayOut,
     false},
    {"TheFloorSixtyLeftOfTheArrow",
     "win_indarkness3",
     kStoreroom,
     nullptr,
     kStoreroomWayOut,
     {-108, 0},
     kStoreroomWayOut,
     false},
    {"TheSoldiersChin", "use_awl", kAlley, kSoldierGate, kSoldiersMouth, {0, 30}, kTwineZone, true},
    {"TheTopOfTheSoldiersJaw", "use_twine", kAlley, kSoldierGate, kSoldiersMouth, {0, 8}, kTwineZone, true},
    {"TheLollipopOnceTheNoteIsRead",
     "get_lollipop2",
     "rm_samsbedroom3",
     "gzz_samsbedroom3_desk3",
     "spr_desk3_lollipop2",
     {0, 0},
     "spr_desk3_lollipop2",
     true},
};

TEST_P(HitAreasTest, APressReachesWhatIsDrawnThere) {
  const HitPoint& row = GetParam();
  StartAt(row.step, row.room);
  if (row.gate) Click(row.gate);
  const std::string hit = engine().GetInput().HitTest(obj(row.frame).ToField(row.at));
  const bool reached = !hit.empty() && obj(hit).IsInside(row.object);
  EXPECT_EQ(reached, row.gives) << hit;
}

INSTANTIATE_TEST_SUITE_P(Chapters, HitAreasTest, testing::ValuesIn(kHitPoints),
                         [](const testing::TestParamInfo<HitPoint>& info) { return info.param.name; });

// A figure or a thing drawn whole in its room, and the place that answers a press on it: a player aims at any
// part of the drawing, the head as well as the feet.
struct DrawnTaker {
  const char* name;
  const char* step;  // The saved game is taken up just before it...
  const char* room;  // ... in this room.
  const char* gate;  // The zone to open first, if any.
  const char* picture;
  const char* taker;  // What a press anywhere on the picture must reach.
};
void PrintTo(const DrawnTaker& row, std::ostream* out) { *out << row.name; }

class DrawnTakersTest : public StoryTest, public testing::WithParamInterface<DrawnTaker> {
 protected:
  static constexpr int kGrid = 12;
  // The points of a grid over the picture's drawn shape whose press misses the taker; where the bar lies
  // over the drawing the press is the bar's.
  std::vector<std::string> Misses(const DrawnTaker& row) const {
    const auto reaches = [this, &row](const std::string& hit) {
      return !hit.empty() && (obj(hit).IsInside(kInterfaceRoot) || obj(hit).IsInside(row.taker));
    };
    return PressesOffTarget(engine().GetInput(), obj(row.picture), reaches, kGrid);
  }
};

const DrawnTaker kDrawnTakers[] = {
    {"NickFromHeadToFoot", "dlg_jacobshouse3_nick4", "rm_jacobshouse3", nullptr,
     "anm_jacobshouse3_static_nick", "gfx_jacobshouse3_dlg_jacobshouse3_nick4_zone"},
    // The glow stick under the sofa shows the storeroom's door that its remark speaks of, and the door leads
    // in.
    {"TheStoreroomDoorUnderTheSofa", "opn_indarkness3", "rm_mayusapartment3", nullptr,
     "spr_mayusapartment3_zz_undersofa3_storeroomdoor", "gho_mayusapartment3_indarkness3"},
    // Mayu, once she has given the Santa away, still answers where she stands.
    {"MayuAfterHerWelcome", "get_fabricpouch", "rm_mayusapartment3", nullptr,
     "anm_mayusapartment_static_mayu", "obj_mayusapartment3_mayu_bbt"},
};

TEST_P(DrawnTakersTest, APressAnywhereOnThePictureReachesItsTaker) {
  const DrawnTaker& row = GetParam();
  StartAt(row.step, row.room);
  if (row.gate) Click(row.gate);
  ASSERT_TRUE(obj(row.picture).IsShown());
  EXPECT_THAT(Misses(row), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Chapters, DrawnTakersTest, testing::ValuesIn(kDrawnTakers),
                         [](const testing::TestParamInfo<DrawnTaker>& info) { return info.param.name; });

// Sam's note lies over the lollipop piece until it is read: the press there is plainly the note's. Read, the
// note lets the piece lie on top, where the press takes it, and a reload keeps it there.
TEST_F(StoryTest, SamsNoteLiesOverTheLollipopUntilItIsRead) {
  constexpr char kPiece[] = "spr_desk3_lollipop2";
  constexpr char kNote[] = "obj_desk3_note_mini";
  StartAt("clk_desk3note", "rm_samsbedroom3");
  Click("gzz_samsbedroom3_desk3");
  EXPECT_LE(obj(kPiece).Z(), obj(kNote).Z());
  StartAt("get_lollipop2", "rm_samsbedroom3");
  Click("gzz_samsbedroom3_desk3");
  EXPECT_GT(obj(kPiece).Z(), obj(kNote).Z());
}

// An item dropped on the thing it mends.
struct MendingDrop {
  const char* name;
  const char* step;  // Played up to; the step is the drop.
  const char* room;
  const char* gate;
  const char* item;
  const char* frame;
  Vec2 at;
};
void PrintTo(const MendingDrop& drop, std::ostream* out) { *out << drop.name; }

class MendingDropsTest : public StoryTest, public testing::WithParamInterface<MendingDrop> {};

// The awl's place lies under the twine's over the jaw: either item still mends it there.
const MendingDrop kMendingDrops[] = {
    {"TheAwlUnderTheTwinesPlace", "use_awl", kAlley, kSoldierGate, "awl", kSoldiersMouth, {20, 24}},
    {"TheTwineOverTheAwlsPlace", "use_twine", kAlley, kSoldierGate, "twine", kSoldiersMouth, {-20, 24}},
};

TEST_P(MendingDropsTest, ReachesItsPlace) {
  const MendingDrop& drop = GetParam();
  StartAt(drop.step, drop.room);
  Click(drop.gate);
  Use(drop.item, obj(drop.frame).ToField(drop.at));
  EXPECT_TRUE(Done(drop.step));
}

INSTANTIATE_TEST_SUITE_P(Chapters, MendingDropsTest, testing::ValuesIn(kMendingDrops),
                         [](const testing::TestParamInfo<MendingDrop>& info) { return info.param.name; });

}  // namespace
}  // namespace sb

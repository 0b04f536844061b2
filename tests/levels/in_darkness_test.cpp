#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/script/hidden_object_scene.h"
#include "levels/level/ho_indarkness3/in_darkness.h"
#include "tests/support/chapter_search_fixture.h"
#include "tests/support/seen_on_screen.h"

namespace sb {
namespace {

constexpr char kLight[] = "grd_indarkness3_darkness";
constexpr char kLightTimer[] = "tmr_indarkness3_light_update";

// The dark storeroom off Mayu's apartment, searched by the light.
class InDarknessTest : public StorySearchTest {
 protected:
  // Where the light stands a few updates after the pointer came to rest at `point`.
  Vec2 LightAfterPointerAt(Vec2 point) {
    play().Move(point);
    play().Wait(0.1f);
    return obj(kLight).Pos();
  }
};

// The torch's beam runs from the hand at the door to the middle of the light, wherever the pointer takes it.
TEST_F(InDarknessTest, TheDarkStoreroomsBeamReachesFromTheDoorToThePointer) {
  Enter("mayusapartment3", "indarkness3");
  const Obj beam = obj(InDarkness::kBeam);
  const Vec2 hand = beam.Pos();
  for (const Vec2 point : {Vec2{512, 384}, Vec2{100, 600}, Vec2{960, 120}}) {
    LightAfterPointerAt(point);
    // The tip of the beam as drawn, straight up from the hand.
    const Vec2 end = beam.ToField({0, -InDarkness::kBeamLength});
    EXPECT_NEAR(end.x, point.x, 1) << point.x << "," << point.y;
    EXPECT_NEAR(end.y, point.y, 1) << point.x << "," << point.y;
  }
  EXPECT_EQ(beam.Pos(), hand);
}

TEST_F(InDarknessTest, TheDarkStoreroomIsSearchedByTheLightAndGivesTheMetalLeg) {
  Enter("mayusapartment3", "indarkness3");
  EXPECT_TRUE(Done("opn_indarkness3"));
  EXPECT_TRUE(CanClick("grm_indarkness3_mayusapartment3"));

  // The grid reaches a field beyond the lit cell on every side; the cell's centre follows the pointer.
  EXPECT_EQ(obj(kLight).GridPoint(0), (Vec2{-1366, -768}));
  EXPECT_EQ(obj(kLight).GridPoint(5), (Vec2{50, 50}));
  EXPECT_EQ(obj(kLight).GridPoint(10), (Vec2{550, 550}));
  EXPECT_EQ(obj(kLight).GridPoint(15), (Vec2{1966, 1368}));
  EXPECT_EQ(LightAfterPointerAt({512, 384}), (Vec2{212, 84}));
  EXPECT_EQ(LightAfterPointerAt({100, 600}), (Vec2{-200, 300}));

  // The three shut away take no input until what hides them is clicked, wherever the light is.
  for (const char* key : {"iii", "jjj", "kkk"}) {
    EXPECT_FALSE(CanClick(Object(key))) << key;
    EXPECT_FALSE(Record().unmark.at(key).done) << key;
  }
  Click("obj_indarkness3_iii_zone");
  WaitFor(Object("iii"));
  EXPECT_TRUE(Record().unmark.at("iii").done);
  // The train rolls off the whistle without parking on another find.
  play().Settle();
  LightAfterPointerAt(obj(Object("fff")).ToField({}));
  EXPECT_GT(ShareSeen(play(), Object("fff")), 0.5);
  Find({"aaa", "iii", "ggg"});

  // Leaving stops the light; coming back starts it again.
  GoTo("rm_mayusapartment3");
  EXPECT_FALSE(obj(kLightTimer).Exists());
  GoTo("ho_indarkness3");
  EXPECT_TRUE(obj(kLightTimer).Exists());
  EXPECT_EQ(LightAfterPointerAt({700, 300}), (Vec2{400, 0}));

  Restart();
  ASSERT_EQ(play().Room(), "ho_indarkness3");
  EXPECT_EQ(Record().found.size(), 3u);
  for (const char* key : {"aaa", "iii", "ggg"}) EXPECT_FALSE(obj(Object(key)).Exists()) << key;
  EXPECT_FALSE(CanClick(Object("jjj")));
  EXPECT_EQ(LightAfterPointerAt({512, 384}), (Vec2{212, 84}));

  const std::vector<std::string> hinted = Hint();
  ASSERT_FALSE(hinted.empty());
  for (const std::string& name : hinted) EXPECT_TRUE(obj(name).Input()) << name;
  EXPECT_TRUE(hinted.front().starts_with("spr_indarkness3_") ||
              hinted.front().starts_with("obj_indarkness3_"))
      << hinted.front();

  Click("obj_indarkness3_jjj_zone");
  Click("obj_indarkness3_kkk_zone");
  Find({"bbb", "ccc", "ddd", "eee", "fff", "hhh", "jjj", "kkk"});
  EXPECT_FALSE(Done("win_indarkness3"));
  Click(Object("lll"));
  EXPECT_TRUE(Done("win_indarkness3"));
  // From the winning find to the dialog nothing in the scene answers.
  EXPECT_FALSE(CanClick("grm_indarkness3_mayusapartment3"));
  WaitFor("obj_int_dialog_ho_exit");
  // The light still follows the pointer while the dialog is up.
  EXPECT_EQ(LightAfterPointerAt({300, 200}), (Vec2{0, -100}));
  Click("obj_int_dialog_ho_exit");
  play().WaitUntil([this] { return play().Room() != "ho_indarkness3"; }, "the way back");
  play().Settle();
  EXPECT_EQ(play().Room(), "rm_mayusapartment3");
  EXPECT_FALSE(obj(kLightTimer).Exists());
  EXPECT_TRUE(Holds("metalleg"));
  EXPECT_FALSE(obj(Gate()).Exists());
  EXPECT_EQ(Record().found.size(), 12u);
}

// The compass hangs by a ring above its case; a press there is a press on the compass.
TEST_F(InDarknessTest, TheCompassIsFoundByItsRing) {
  Enter("mayusapartment3", "indarkness3");
  play().Click(Vec2{645, 509});
  play().Settle();
  ASSERT_EQ(Record().found.size(), 1u);
  EXPECT_EQ(Record().found.front().task, "bbb");
}

}  // namespace
}  // namespace sb

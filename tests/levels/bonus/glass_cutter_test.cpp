#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/toolkit/sound_effects.h"
#include "levels/levelext/rm_outsidehouseext/glass_cutter.h"
#include "tests/levels/bonus/outside_house_ext_fixture.h"

namespace sb {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr char kCutter[] = "spr_tailorswindowext_glasscutter";
constexpr char kCutterShadow[] = "spr_tailorswindowext_glasscutter_sh";

SavedValue Cutter(const std::vector<int>& points) {
  std::vector<SavedValue> items;
  for (const int point : points) items.push_back(SavedValue(point));
  return SavedValue::List(items);
}

// The tailor's window in the street, whose glass the cutter opens in five presses.
class TailorsWindowTest : public OutsideHouseFixture {
 protected:
  // A press on the window's glass, while the cutter stands ready.
  void Cut() {
    WaitFor(kCutterRoot);
    Click(kCutterRoot);
    play().Settle();
  }
  void ExpectAt(const char* object, Vec2 point) const {
    EXPECT_NEAR(obj(object).Pos().x, point.x, 0.01) << object;
    EXPECT_NEAR(obj(object).Pos().y, point.y, 0.01) << object;
  }
  int SavedPoint() const {
    const SavedValue& state = profile_state().Of(ProgressType::kExt).steps[kCutStep].state;
    return state.IsNothing() ? 0 : static_cast<int>(state.Items().at(0).Number());
  }
};
using TailorsWindowOnPhone = OnPhone<TailorsWindowTest>;

// The cutter's presses and the window's opening ask nothing of the energy.
TEST_F(TailorsWindowOnPhone, TheLastCutOpensItWithNoEnergyLeftForClicks) {
  saved_cut = Cutter({5});
  ResumeAt(kCutStep);
  Click(kWindowGate);
  purse.refuses = "clk";
  Cut();
  EXPECT_TRUE(Done(kCutStep));
  EXPECT_TRUE(CanClick(kTailorsHouse));
  purse.refuses.clear();
}

TEST_F(TailorsWindowTest, FivePressesCutTheCircleAndOpenItAcrossLeavingAndRestarting) {
  ResumeAt("use_cutterext");
  Give("cutterext");
  Click(kWindowGate);
  EXPECT_FALSE(CanClick(kCutterRoot));
  Use("cutterext", "gfx_tailorswindowext_cutterext_zone");
  EXPECT_TRUE(Done("use_cutterext"));
  ExpectAt(kCutter, CutterRules::PointAt(1));
  Cut();
  Cut();
  EXPECT_EQ(SavedPoint(), 3);

  // Leaving and coming back: the cutter stands at the third point, its shadow below and to its right.
  CloseZone();
  Click(kWindowGate);
  ExpectAt(kCutter, CutterRules::PointAt(3));
  ExpectAt(kCutterShadow, CutterRules::PointAt(3) + Vec2{5, 5});
  Cut();
  EXPECT_TRUE(engine().audio.IsPlaying(SoundFile("aud_clk_cut3ext_mmg_cutterext")));
  ExpectAt(kCutter, CutterRules::PointAt(4));

  // A restart in mid-cut keeps the cutter where it was.
  ExpectRestartKeepsAll();
  Click(kWindowGate);
  ExpectAt(kCutter, CutterRules::PointAt(4));
  Cut();
  EXPECT_FALSE(Done(kCutStep));
  Cut();
  EXPECT_TRUE(Done(kCutStep));
  // The window opens onto the tailor's house without a glow, and the zone closes of itself.
  EXPECT_EQ(common().current_zz, "");
  EXPECT_FALSE(CanClick(kWindowGate));
  EXPECT_TRUE(CanClick(kTailorsHouse));
  EXPECT_FALSE(IsLit(kTailorsHouse));
  EXPECT_TRUE(obj("spr_outsidehouseext_zz_tailorswindow_op").IsShown());
  EXPECT_FALSE(obj("spr_outsidehouseext_zz_tailorswindow_glass").IsShown());
  ExpectRestartKeepsAll();
  EXPECT_FALSE(obj(kCutterRoot).IsShown());
}

// The six points of the circle, in the coordinates of the cutter's parent, from the rightmost clockwise: the
// wheel must stand on each as the presses take it round, and the circle must ring the middle of the pane.
TEST_F(TailorsWindowTest, TheCutterRunsRoundThePaneOnTheSixPointsOfItsCircle) {
  constexpr Vec2 kPoints[] = {{60, 38}, {-10, 159.244f}, {-150, 159.244f}, {-220, 38}, {-150, -83.244f}};
  ResumeAt("use_cutterext");
  Give("cutterext");
  Click(kWindowGate);
  Use("cutterext", "gfx_tailorswindowext_cutterext_zone");
  const Vec2 middle_of_pane = obj("anm_tailorswindowext_window").BoundsIn().Centre();
  std::vector<Vec2> on_screen;
  for (const Vec2 point : kPoints) {
    ExpectAt(kCutter, point);
    ExpectAt(kCutterShadow, point + Vec2{5, 5});
    on_screen.push_back(obj(kCutter).PosIn());
    Cut();
  }
  ExpectAt(kCutter, {-10, -83.244f});
  const Vec2 middle_of_circle = (on_screen[0] + on_screen[3]) / 2;
  EXPECT_NEAR(middle_of_circle.x, middle_of_pane.x, 2);
  EXPECT_NEAR(middle_of_circle.y, middle_of_pane.y, 2);
}

// Saved cutter positions as a crash or an old save may leave them.
TEST_F(TailorsWindowTest, ASavedCutterIsCheckedAndACircleClosedBeforeTheWindowOpenedIsFinished) {
  struct BadSave {
    const char* what;
    std::vector<int> points;
  };
  for (const BadSave& bad : {BadSave{"before the first point", {0}}, BadSave{"past the last", {7}},
                             BadSave{"two points", {2, 3}}, BadSave{"nothing in it", {}}}) {
    SCOPED_TRACE(bad.what);
    ResumeAt(kCutStep);
    EXPECT_THAT(WarningsAfterPlanting(ProgressType::kExt, kCutStep, Cutter(bad.points),
                                      [this] {
                                        RestartInStreet();
                                        Click(kWindowGate);
                                      }),
                testing::SizeIs(1));
    ExpectAt(kCutter, CutterRules::PointAt(1));
    Cut();
    EXPECT_EQ(SavedPoint(), 2);
  }

  // Quitting between the fifth cut and the window's opening: the window opens when it is next looked at.
  saved_cut = Cutter({6});
  ResumeAt(kCutStep);
  EXPECT_FALSE(Done(kCutStep));
  Click(kWindowGate);
  play().Settle();
  EXPECT_TRUE(Done(kCutStep));
  EXPECT_TRUE(CanClick(kTailorsHouse));
  EXPECT_EQ(common().current_zz, "");

  // A position saved while the cutter was never used is forgotten when the window is opened.
  saved_cut = Cutter({4});
  ResumeAt("use_cutterext");
  Click(kWindowGate);
  EXPECT_EQ(SavedPoint(), 0);
  EXPECT_EQ(TakeWarnings(), 0);
}

}  // namespace
}  // namespace sb

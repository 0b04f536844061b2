/*
 * Runs a small widget of its own through the framework to check what every paired widget relies
 * on: input during animations, hover, layout, pausing and layers. The widget comes in two halves:
 * an outer one that mounts itself under a parent and is shown or hidden, and an inner one that
 * makes the parts and counts its presses and layouts. The fixture registers the pair and adds it
 * as the level is set up, after which tests reach both halves through the module list.
 */
#include "game/interface/framework/widget.h"

#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// The look of a small widget made for the test: a button in a corner that slides and lights.
class CornerLook : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_corner_impl";
  static constexpr bool kHasScene = false;  // Its parts are made here, with no file to read.
  using WidgetImpl::WidgetImpl;

  void Init() override {
    // With these two values the inner object rests 40 from the left edge of the screen. On a wide
    // screen that edge is at -171, which puts the object at -131.
    DIRECTION = -1;
    POSITION = 40;
    scene.Create("obj_int_corner_button", ObjectKind::kNode, kName).SetInputRect(Rect{0, 0, 60, 60});
    scene.Create("spr_int_corner_focus", ObjectKind::kSprite, kName).SetAlpha(0);
    BindButton("obj_int_corner_button", {.press = [this] { ++presses; }, .focus = {"spr_int_corner_focus"}});
  }
  void WideScreenUpdate() override { ++layouts; }

  int presses = 0;
  int layouts = 0;
};

// Hangs inside another object, as the reset, pin and task buttons do.
class Corner : public PairedWidget<CornerLook> {
 public:
  static constexpr char kName[] = "int_corner";
  using PairedWidget::PairedWidget;
  void Init(float layer) override {
    Mount(layer, {.parent = InterfaceWidget_Top_Name, .freezes_on_pause = true});
  }
};

// The corner widget added to a level as a custom widget, as a chapter adds its own.
class WidgetTest : public GameFixture {
 protected:
  WidgetTest() {
    // The registration has to come before the level is set up, because that is when the widget is
    // added by its path.
    RegisterWidget<Corner>(registry);
    set_up_level = [this] { Add(); };
  }
  void Add() { interface().CustomWidgetAdd(kType, "assets/shared/interface/int_corner", Corner::kName); }
  Corner& corner() const { return *modules().Find<Corner>(); }
  CornerLook& look() const { return *modules().Find<CornerLook>(); }

  static constexpr WidgetType kType = InterfaceWidget_Cube;
  // The button spans 60 units from -131 to -71 on a wide screen, so -100 falls inside it.
  static constexpr Vec2 kOnButton{-100, 30};
};

TEST_F(WidgetTest, TakesInputOnlyBetweenItsAnimations) {
  Start();
  corner().Show();
  play().Click(kOnButton);
  // The widget is already sliding in, but a press before the animation ends is ignored.
  EXPECT_EQ(look().presses, 0);
  play().Wait(0.4f);
  play().Click(kOnButton);
  EXPECT_EQ(look().presses, 1);

  corner().Hide();
  play().Click(kOnButton);
  EXPECT_EQ(look().presses, 1);
  EXPECT_TRUE(obj("int_corner").Visible());
  play().Wait(0.4f);
  EXPECT_FALSE(obj("int_corner").Visible());

  corner().Show();
  corner().Hide();
  // The end of the cancelled show arrives late. If it were obeyed, a widget on its way out would
  // take input again.
  corner().EventAnimEnd(kShowEvent);
  EXPECT_FALSE(interface().WidgetGetInput(kType)) << "a hide cancels the show's end";
}

TEST_F(WidgetTest, AReversedHoverTakesOnlyTheTimeThatIsLeft) {
  Start();
  corner().Show();
  play().Wait(0.4f);
  play().Move(kOnButton);
  EXPECT_EQ(engine().Cursor(), CURSOR_HAND);
  // The hover is broken off after 0.05 seconds, with the light partly up. Going back has only that
  // part to undo.
  play().Wait(0.05f);
  play().Move(kFieldCentre);
  EXPECT_GT(obj("spr_int_corner_focus").Alpha(), 0);
  play().Wait(0.18f);
  EXPECT_EQ(obj("spr_int_corner_focus").Alpha(), 0);
}

TEST_F(WidgetTest, FollowsTheScreenEdgeAndThePauseUntilDestroyed) {
  Start();
  EXPECT_EQ(obj("int_corner_impl").X(), 40 - 171);
  Settings settings = engine().GetSettings();
  settings.widescreen = false;
  // Leaving the wide screen moves the edge from -171 to 0, and the widget follows without being
  // added again.
  engine().ChangeSettings(settings);
  play().Wait(0.1f);
  EXPECT_EQ(obj("int_corner_impl").X(), 40);

  corner().Show();
  engine().SetLevelPaused(true);
  EXPECT_FALSE(obj("int_corner").Active());
  engine().SetLevelPaused(false);
  EXPECT_TRUE(obj("int_corner").Active());

  const CornerLook& first = look();
  const int layouts = first.layouts;
  interface().WidgetDestroyAll();
  engine().bus.Send<Event_Display_Changed>();
  // A destroyed widget must no longer hear the display message, so its layout count stands still.
  EXPECT_EQ(first.layouts, layouts);

  Add();
  // The second add must not bring a second load or a second subscription, either of which would
  // raise the count.
  Add();
  engine().bus.Send<Event_Display_Changed>();
  EXPECT_EQ(look().layouts, 2) << "once when loaded, and once for the message";
}

TEST_F(WidgetTest, DefaultLayersCountEveryAddEvenOfAnAbsentWidget) {
  Start();
  // The corner is added without a layer of its own, and as the first such widget it gets zero.
  EXPECT_EQ(obj("int_corner").Z(), 0);
  EXPECT_EQ(obj("int_window_hub").Z(), 1444);
  interface().WidgetAdd(InterfaceWidget_Popup);
  const float layer = obj("int_popup").Z();
  interface().DiaryAdd(5);
  interface().WidgetSetVisible(InterfaceWidget_Diary, true, true);
  EXPECT_FALSE(interface().WidgetGetInput(InterfaceWidget_Diary));
  interface().WidgetAdd(InterfaceWidget_Popup);
  // Two adds came after the first reading, the absent diary and the popup again. Both raise the
  // default, even though the diary was given a layer.
  EXPECT_EQ(obj("int_popup").Z(), layer + 2);
}

TEST_F(WidgetTest, AFramesSizeHasAMinimumAndWholeVertices) {
  Start();
  const Obj grid = obj("grd_int_popup");
  interface().FrameGridSet("int_popup", {.grid = {50, 50}, .corner = {40, 40}, .mid = {20, 20}});
  // The size asked for is too small for the corners. The width becomes 2 * 40 = 80 and the height
  // 2 * 40 + 20 = 100, centred on the origin.
  EXPECT_EQ(grid.InputRect(), (Rect{-40, -50, 80, 100}));
  interface().FrameGridSet("int_popup", {.grid = {101, 100}, .corner = {40, 40}});
  // Half of 101 is 50.5, but the vertex is put on the whole number 50. The anchor point at the
  // right keeps the exact half.
  EXPECT_EQ(grid.GridPoint(3), Vec2(50, -50));
  EXPECT_EQ(grid.GridPoint(9), Vec2(-10, 10));
  EXPECT_EQ(obj("pnt_int_popup_rgt").X(), 50.5f);

  // A fixed size wins over the content, and zero means not fixed: the width stays 300, while the
  // height is 900 + 40.
  EXPECT_EQ(Interface::GetParamsForGrid({.fixed = {300, 0}, .border = {40, 40}}, {900, 900}), Vec2(300, 940));
  // Content and border make 140 both ways. The minimum lifts the width to 200 and the maximum cuts
  // the height to 90; a zero limit is no limit.
  EXPECT_EQ(Interface::GetParamsForGrid({.border = {40, 40}, .min = {200, 0}, .max = {0, 90}}, {100, 100}),
            Vec2(200, 90));
}

}  // namespace
}  // namespace sb

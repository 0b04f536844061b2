/*
 * Checks which layer receives input when locks, windows, popups and zone frames lie over a room.
 * Most checks ask the hit test which object is on top at a point, and the rest count presses or
 * look at visibility. Windows and frames animate, so a test has to wait before it judges the final
 * state, and some checks are placed before the wait on purpose to catch what holds in between.
 */
#include "game/interface/framework/int_popup.h"
#include "game/interface/framework/int_window.h"
#include "tests/support/game_fixture.h"

namespace sb {
namespace {

// Windows and locks over an empty room, read through the hit test.
class OverlayTest : public GameFixture {
 protected:
  std::string HitAt(Vec2 point) const { return engine().GetInput().HitTest(point); }
  void OpenWindow(const std::string& name, const WindowOptions& window = {}) {
    // The object is made on the first opening and used again later, so what an earlier showing did
    // to it carries over to the next.
    if (!obj(name).Exists()) scene().Create(name).SetInputRect(Rect::Around({}, {300, 200}));
    interface().WindowShow(name, window);
  }
};

TEST_F(OverlayTest, EveryLockIsALayerOfItsOwn) {
  int presses = 0;
  AddPlace("rm_hall", [&](ScriptedPlace& hall) { hall.AddAction("get_key", [&] { ++presses; }); });
  Start();
  const Vec2 key = play().PointOf("spr_hall_key");

  ld().LockCustom("flashback", true);
  // The result tells whether the state changed. A second lock of the same kind is not counted, so
  // one release is enough to undo both.
  EXPECT_TRUE(ld().Lock(true));
  EXPECT_FALSE(ld().Lock(true));
  EXPECT_TRUE(ld().Lock(false));
  ld().LockCustom("never_taken", false);
  play().Click(key);
  // The point lies left of the field, in the margin of a wide screen, so the lock has to cover
  // that strip as well.
  EXPECT_EQ(HitAt({-170, 767}), "obj_int_lock_custom_flashback");

  // The second lock is taken before the first is let go, so no press can slip through between
  // them. The count below covers both clicks.
  ld().LockRm(true);
  ld().LockCustom("flashback", false);
  play().Click(key);
  EXPECT_EQ(presses, 0);

  ld().LockRm(false);
  EXPECT_FALSE(interface().IsInputLocked());
  play().Click(key);
  EXPECT_EQ(presses, 1);
}

TEST_F(OverlayTest, OnlyTheTopWindowTakesInput) {
  Start();
  int opened = 0;
  OpenWindow("wnd_lower", {.on_open = [&] { ++opened; }, .start = {100, 100}});
  OpenWindow("wnd_upper");
  // Opening a window that is already open runs its callback again but does not raise it: the upper
  // window stays on top.
  OpenWindow("wnd_lower", {.on_open = [&] { ++opened; }});
  // While the windows are still moving in, the dark background takes the input instead of either
  // window.
  EXPECT_EQ(HitAt(kFieldCentre), "spr_int_window_blackback");
  play().Wait(0.4f);
  EXPECT_EQ(opened, 2);
  EXPECT_EQ(HitAt(kFieldCentre), "wnd_upper");
  EXPECT_FALSE(obj("wnd_lower").Input());
  EXPECT_FLOAT_EQ(obj("wnd_lower").GetColor().r, 0.1f);

  interface().WindowHide("wnd_upper");
  play().Wait(0.4f);
  EXPECT_EQ(HitAt(kFieldCentre), "wnd_lower");

  // With a window open, the request to pause closes the window and leaves the level running.
  engine().SetLevelPaused(true);
  EXPECT_TRUE(modules().Find<IntWindow>()->GetIntShown());
  EXPECT_FALSE(engine().IsLevelPaused());
  play().Wait(0.4f);
  // The closed window is put back where its first opening said, although the second opening gave
  // no position.
  EXPECT_EQ(obj("wnd_lower").Pos(), Vec2(100, 100));
  EXPECT_TRUE(obj(kWindowHub).Children().empty());
  EXPECT_FALSE(modules().Find<IntWindow>()->GetIntShown());
}

TEST_F(OverlayTest, HidingALowerWindowLeavesTheTopOneInCharge) {
  Start();
  OpenWindow("wnd_lower");
  OpenWindow("wnd_upper");
  play().Wait(0.4f);
  interface().WindowHide("wnd_lower");
  interface().WindowHide("wnd_unknown");
  play().Wait(0.4f);
  EXPECT_EQ(HitAt(kFieldCentre), "wnd_upper");
  EXPECT_EQ(obj("wnd_lower").Parent(), "");
  // This call acts as well as answers: nothing else happens between it and the disappearance of
  // the upper window.
  EXPECT_TRUE(modules().Find<IntWindow>()->GetIntShown());
  play().Wait(0.4f);
  EXPECT_EQ(obj("wnd_upper").Parent(), "") << "the back key closes the window that is on top";

  OpenWindow("wnd_lower");
  play().Wait(0.4f);
  // The window was dimmed while it lay under the other one, and must not come back dark.
  EXPECT_EQ(obj("wnd_lower").GetColor(), Color{});
  EXPECT_EQ(HitAt({5, 5}), "spr_int_window_blackback");
}

TEST_F(OverlayTest, ThePopupWaitsAndAGatesNameGoesByItself) {
  Start();
  engine().strings.Set("pop_somewhere", "Somewhere");
  const Obj popup = obj("int_popup");
  interface().PopupShow("pop_somewhere");
  play().Wait(0.3f);
  // The popup has a delay before it appears. Hiding it within that delay cancels it, so it must
  // still be invisible after the delay would have ended.
  interface().PopupHide();
  play().Wait(0.5f);
  EXPECT_FALSE(popup.Visible());

  interface().PopupShow("pop_somewhere");
  play().Wait(0.7f);
  EXPECT_TRUE(popup.IsShown());
  EXPECT_EQ(popup.X(), 512);
  // The popup must not catch input, or it would cover the gate whose name it shows.
  EXPECT_FALSE(obj(HitAt(popup.Pos())).IsInside("int_popup"));
  play().Wait(2);
  EXPECT_FALSE(popup.Visible());
}

TEST(PopupPlacement, KeepsClearOfTheScreensEdges) {
  // The popup is 300 wide and keeps 20 from the sides, so its centre stays 170 inside: 0 becomes
  // 170, and 1190 becomes 1024 + 171 - 170 = 1025. It normally rests 40 above the start. From a
  // height of 10 that would leave the screen, so it goes 40 below and also steps aside, as from
  // 900 to 730.
  const struct {
    Vec2 start;
    float margin;
    Vec2 end;
  } cases[] = {
      {{500, 400}, 0, {500, 360}},     {{0, 400}, 0, {170, 360}}, {{0, 400}, 171, {0, 360}},
      {{1190, 400}, 171, {1025, 360}}, {{0, 10}, 0, {202, 50}},   {{900, 10}, 0, {730, 50}},
  };
  for (const auto& [start, margin, end] : cases) {
    EXPECT_EQ(IntPopup::RestingPoint(start, {300, 40}, margin), end) << start.x << "," << start.y;
  }
}

TEST_F(OverlayTest, TheZoneFrameClosesFromOutsideAndLeavesTheInsideAlone) {
  bool round = false;
  // The shape is read through the reference when the place is set up, so a new value takes effect
  // with the restart in the loop.
  AddPlace("rm_hall", [&](ScriptedPlace&) { subroom().Define("zz_chest", {.round = round}); });
  Start();
  for (const bool is_round : {false, true}) {
    round = is_round;
    Restart();
    for (const bool by_button : {false, true}) {
      cmn().GotoSubRoom("zz_chest");
      play().Click(Vec2{20, 356});
      play().Settle();
      ASSERT_TRUE(subroom().IsSubRoomOpened()) << "a growing frame takes no input";
      EXPECT_FALSE(obj(HitAt({512, 356})).IsInside("int_frame_subroom"));
      // This point is 160 from the frame's centre both ways, about 226 along the diagonal. The
      // round frame covers such a corner and the square one leaves it open.
      EXPECT_EQ(obj(HitAt({672, 516})).IsInside("int_frame_subroom"), round);

      play().Click(by_button ? obj("obj_int_frame_subroom_button").PosIn() : Vec2{20, 356});
      play().Settle();
      EXPECT_FALSE(subroom().IsSubRoomOpened());
      EXPECT_FALSE(obj("int_frame_subroom").Visible());
    }
  }
}

}  // namespace
}  // namespace sb

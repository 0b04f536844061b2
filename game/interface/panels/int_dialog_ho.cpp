/*
 * Shows a picture in a dialog that grows out of nothing and shrinks away at a press. IntDialogHo
 * takes the picture, switches input and starts the animations; IntDialogHoImpl runs them and sends
 * the presses on the button, the exit and the dialog's body back to MouseDown. The end of each
 * scale animation reports the show or hide event.
 */
#include "game/interface/panels/int_dialog_ho.h"

#include "game/core/messages.h"
#include "game/hubs.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kGrowingNode[] = "obj_int_dialog_ho_root";
constexpr char kHolder[] = "obj_int_dialog_ho";
constexpr char kCaption[] = "txt_int_dialog_ho_button";
constexpr char kHighlight[] = "spr_int_dialog_ho_button_focus";

constexpr float SHOW_ANIM_TIME = 0.6;
constexpr float MOUSE_OVER_ANIM_TIME = 0.3;
constexpr float kCaptionSize = 40;

}  // namespace

// The root takes input from here to the end of the shrinking, and keeps presses from what lies behind.
void IntDialogHo::Show(const std::string& picture) {
  ld.LogTrace(picture);
  scene[picture].AttachTo(kHolder).SetActive(true).SetVisible(true).SetInput(false).SetPos({});
  const Obj controls = GetLook().Root();
  // The controls stay dead until the growing has ended, so a press during it cannot start the
  // shrinking halfway.
  BeginShow([controls] { controls.SetInput(true); });
  Root().SetInput(true);
  controls.SetActive(true).SetVisible(true).SetInput(false);
  GetLook().ShowAnim(kShowEvent);
}

void IntDialogHo::MouseDown() {
  interface.HoldHudButtonsAfterPage();
  // Switched off at once, so that a second press during the shrinking does not close the dialog
  // again.
  const Obj controls = GetLook().Root().SetInput(false);
  BeginHide([controls] { SetRunning(controls, false); });
  Root().SetInput(true);
  GetLook().HideAnim(kHideEvent);
  engine.bus.Send(Event_DialogHo_Hide{});
}

void IntDialogHoImpl::Init() {
  const auto close = [this] { Base<IntDialogHo>().MouseDown(); };
  BindButton("obj_int_dialog_ho_button", {.press = close,
                                          .focus = {kHighlight},
                                          .enter = [this] { TintCaption(true); },
                                          .leave = [this] { TintCaption(false); }});
  scene["obj_int_dialog_ho_exit"]
      .On(Event::kPress, close)
      .On(Event::kEnter, [this] { engine.SetCursor(CURSOR_DOWN); })
      .On(Event::kLeave, [this] { engine.SetCursor(CURSOR_DEFAULT); });
  scene["spr_int_dialog_ho"].On(Event::kPress, close);
  common_impl.SetButtonTextColor({kCaption}, kCaptionSize, ButtonStyle::ButtonTextOutlineColor());
}

// The caption keeps step with the highlight.
void IntDialogHoImpl::TintCaption(bool hovered) {
  const float lit = scene[kHighlight].Alpha();
  const Color color = hovered ? ButtonStyle::ButtonTextColorEnter() : ButtonStyle::ButtonTextColorLeave();
  // Only the remaining part of the fade is timed: with the highlight at 0.25, entering takes 0.75
  // * 0.3 = 0.225 s and leaving 0.075 s.
  scene[kCaption].Animate(kColor, {{(hovered ? 1 - lit : lit) * MOUSE_OVER_ANIM_TIME, Ease::kInOut, color}});
}

void IntDialogHoImpl::ShowAnim(const std::string& event_id) {
  ld.SoundSfx("reserved/aud_ho_win");
  scene["pfx_int_dialog_ho_burst"].RestartParticles();
  scene[kGrowingNode].Animate(kScale, Tween(Vec2{0, 0}, Vec2{1, 1}, SHOW_ANIM_TIME, Ease::kOut),
                              End(event_id));
  // Stays invisible for the first 0.3 s, so the dialog is already well grown when it begins to
  // show.
  Root().Animate(Prop::kAlpha,
                 {{0, Ease::kOut, 0}, {SHOW_ANIM_TIME / 2, Ease::kOut, 0}, {SHOW_ANIM_TIME, Ease::kOut, 1}});
}

void IntDialogHoImpl::HideAnim(const std::string& event_id) {
  // The scale carries the end report because it runs for 0.6 s, twice as long as the fade below;
  // on the fade, the report would cut the shrinking short.
  scene[kGrowingNode].Animate(kScale, Tween(Vec2{1, 1}, Vec2{0, 0}, SHOW_ANIM_TIME, Ease::kIn),
                              End(event_id));
  Root().Animate(Prop::kAlpha, Tween(1, 0, SHOW_ANIM_TIME / 2, Ease::kIn));
}

}  // namespace sb

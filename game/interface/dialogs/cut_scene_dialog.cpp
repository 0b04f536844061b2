/*
 * Runs the open, skip and close cycle of a dialog that frames a caller's object. Open hangs the
 * object behind the dialog, starts the fade-in and frees the skip button once the show has ended.
 * Close fades out, and only the end of that fade detaches the object and reports the cut scene's
 * end. The look plays the fades and signals each end through the event id that it was given, so an
 * end handler is set up before its animation starts.
 */
#include "game/interface/dialogs/cut_scene_dialog.h"

#include <utility>

#include "game/hubs.h"
#include "game/interface/dialogs/dialog_parts.h"
#include "game/interface/framework/fades.h"
#include "game/toolkit/scene_helpers.h"

namespace sb {
namespace {

constexpr char kSkipShowEvent[] = "skip_show";

}  // namespace

void CutSceneLook::Init() {
  auto& dialog = Base<CutSceneDialog>();
  SKIP_POS_X = dialog.Part("obj", "skip").X();
  BindButton(dialog.Part("obj", "skip").Name(), {.press = [&dialog] { dialog.SkipClick(); },
                                                 .focus = {dialog.Part("txt", "skip_focus").Name(),
                                                           dialog.Part("spr", "skip_button_focus").Name()}});
}

// Sets an absolute position from the x stored in Init, so repeated calls do not add up the margin.
void CutSceneLook::WideScreenUpdate() {
  Base<CutSceneDialog>().Part("obj", "skip").SetX(SKIP_POS_X + WideMargin());
}

void CutSceneLook::ShowAnim(const std::string& event_id) {
  FadeIn(BaseRoot(), SHOW_ANIM_TIME, Ease::kInOut, End(event_id));
}

void CutSceneLook::HideAnim(const std::string& event_id) {
  FadeOut(BaseRoot(), SHOW_ANIM_TIME, Ease::kInOut, End(event_id));
}

void CutSceneLook::SkipShowAnim(const std::string& event_id) {
  FadeIn(Base<CutSceneDialog>().Part("obj", "skip").SetVisible(true), SKIP_SHOW_ANIM_TIME, Ease::kInOut,
         End(event_id));
}

void CutSceneDialog::Init(float layer) {
  Mount(layer, {});
  port.skip_click = false;
}

Obj CutSceneDialog::Part(const std::string& kind, const std::string& part) const {
  return scene[kind + "_" + Name() + "_" + part];
}

void CutSceneDialog::Open(const std::string& object, float skip_delay, Callback on_open) {
  object_current_ = object;
  HangBehind(scene[object], Name());
  SetEnabled(Root(), true);
  // Stopping an earlier fade of the button comes before the alpha is set, or that fade could
  // overwrite it. With a delay of 0 the button is visible from the start and fades in with the
  // root. With a delay of 3 it stays invisible until 3 seconds after the show has ended.
  HoldSkipButton();
  Part("obj", "skip").SetAlpha(1).SetVisible(skip_delay <= 0);
  BeginShow([this, skip_delay, on_open = std::move(on_open)] {
    ReleaseSkipButton(skip_delay);
    Invoke(on_open);
  });
  Implementation().ShowAnim(kShowEvent);
}

void CutSceneDialog::Close(Callback on_closed) {
  HoldSkipButton();
  // What the dialog covered is the player's again at once: a press during the fade-out belongs to the room.
  Root().SetInput(false);
  interface.HoldHudButtonsAfterPage();
  // The object's name is needed for detaching and reporting, so it is reset after both. The
  // callback comes last, when the dialog is already free to open another object.
  ExpectEnd(kHideEvent, [this, on_closed = std::move(on_closed)] {
    DetachIfPresent(scene[*object_current_]);
    port.ReportCutSceneEnd(*object_current_);
    object_current_.reset();
    skip_func_ = nullptr;
    SwitchOff();
    on_closed();
  });
  Implementation().HideAnim(kHideEvent);
}

void CutSceneDialog::HoldSkipButton() {
  Part("obj", "skip").SetInput(false).StopAnimation(Prop::kAlpha);
  Part("tmr", "skip").SetPlaying(false);
}

// The button takes input at once without a delay, otherwise only when its own fade-in has ended.
// The look has to derive from CutSceneLook, since the cast to a reference throws if it does not.
void CutSceneDialog::ReleaseSkipButton(float delay) {
  const Callback release = [button = Part("obj", "skip")] { button.SetInput(true); };
  if (delay <= 0) return release();
  ExpectEnd(kSkipShowEvent, release);
  Part("tmr", "skip").StartTimer(delay, [this] {
    dynamic_cast<CutSceneLook&>(Implementation()).SkipShowAnim(kSkipShowEvent);
  });
}

}  // namespace sb

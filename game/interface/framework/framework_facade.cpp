/*
 * Gives the rest of the game one place to reach the lock, windows, popup, subroom frame,
 * providence button and cheat panel. Most calls look their module up anew and pass the request on,
 * and do nothing if it is not loaded, so callers need not check first. The Add methods are what
 * enters a widget with the interface. Hover highlights and zoom permissions are handled here
 * directly, through the scene and the bus.
 */
#include "game/interface/framework/framework_facade.h"

#include "game/core/names.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "game/interface/framework/fades.h"
#include "game/interface/framework/int_button_providence.h"
#include "game/interface/framework/int_frame_subroom.h"
#include "game/interface/framework/int_lock.h"
#include "game/interface/framework/int_popup.h"
#include "game/interface/framework/int_window.h"

namespace sb {
namespace {

// An empty `focus` means the usual name, built from the sender's object name: for "btn_x", if that
// name is "x", it is "spr_x_focus".
std::string FocusOf(const std::string& sender, const std::string& focus) {
  return focus.empty() ? "spr_" + GetObjectName(sender) + "_focus" : focus;
}

}  // namespace

void FrameworkFacade::LockAdd() {
  // The lock brings its own layer, so callers cannot place it elsewhere, unlike the providence
  // button below.
  interface.CustomWidgetAdd(InterfaceWidget_Lock, "assets/interface/int_lock", IntLock::kName,
                            IntLock::kLayer);
}

void FrameworkFacade::LockShow() {
  if (auto* lock = modules.Find<IntLock>()) lock->Show();
}

void FrameworkFacade::LockHide() {
  if (auto* lock = modules.Find<IntLock>()) lock->Hide();
}

void FrameworkFacade::LockShowRm() {
  if (auto* lock = modules.Find<IntLock>()) lock->ShowRm();
}

void FrameworkFacade::LockHideRm() {
  if (auto* lock = modules.Find<IntLock>()) lock->HideRm();
}

void FrameworkFacade::LockShowTask() {
  if (auto* lock = modules.Find<IntLock>()) lock->ShowTask();
}

void FrameworkFacade::LockHideTask() {
  if (auto* lock = modules.Find<IntLock>()) lock->HideTask();
}

void FrameworkFacade::LockShowCustom(const std::string& name) {
  if (auto* lock = modules.Find<IntLock>()) lock->ShowCustom(name);
}

void FrameworkFacade::LockHideCustom(const std::string& name) {
  if (auto* lock = modules.Find<IntLock>()) lock->HideCustom(name);
}

bool FrameworkFacade::IsInputLocked() const {
  const auto* lock = modules.Find<IntLock>();
  // Without a lock module the answer is false: input counts as free.
  return lock && lock->IsAnyNow();
}

void FrameworkFacade::WindowShow(const std::string& window, const WindowOptions& options) {
  if (auto* stack = modules.Find<IntWindow>()) stack->Show(window, options);
}

void FrameworkFacade::WindowHide(const std::string& window) {
  if (auto* stack = modules.Find<IntWindow>()) stack->Hide(window);
}

void FrameworkFacade::PopupShow(const std::string& text_id, const PopupParams& params,
                                std::optional<Vec2> from) {
  // `from` may be empty; it is handed on as it is, and the popup deals with a missing starting
  // point.
  if (auto* popup = modules.Find<IntPopup>()) popup->Show(text_id, params, from);
}

void FrameworkFacade::PopupHide() {
  if (auto* popup = modules.Find<IntPopup>()) popup->Hide();
}

void FrameworkFacade::PopupHide(const std::string& text_id) {
  if (auto* popup = modules.Find<IntPopup>()) popup->Hide(text_id);
}

void FrameworkFacade::ConstructFrameSubroom(float width, float height, bool round) {
  if (auto* frame = modules.Find<IntFrameSubroom>()) frame->Construct({width, height}, round);
}

// The position keys are accepted but not passed on: the frame is animated by alpha and scale only.
void FrameworkFacade::ShowFrameSubroom(const Keys& alpha, const Keys& /*position*/, const Keys& scale) {
  if (auto* frame = modules.Find<IntFrameSubroom>()) frame->Show(alpha, scale);
}

// As in ShowFrameSubroom, the position keys have no effect.
void FrameworkFacade::HideFrameSubroom(const Keys& alpha, const Keys& /*position*/, const Keys& scale) {
  if (auto* frame = modules.Find<IntFrameSubroom>()) frame->Hide(alpha, scale);
}

void FrameworkFacade::BlockSubroomClose(bool block) {
  if (auto* frame = modules.Find<IntFrameSubroom>()) frame->BlockClose(block);
}

void FrameworkFacade::BtnProvideAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Btn_Providence, "assets/interface/int_button_providence",
                            IntButtonProvidence::kName, layer);
}

void FrameworkFacade::BtnProvideShow() {
  if (auto* button = modules.Find<IntButtonProvidence>()) button->Show();
}

void FrameworkFacade::BtnProvideHide() {
  if (auto* button = modules.Find<IntButtonProvidence>()) button->Hide();
}

void FrameworkFacade::ButtonMouseEnterAnim(const std::string& sender, const std::string& focus) {
  engine.SetCursor(CURSOR_HAND);
  // FadeHighlight starts from the present alpha, so a pointer that leaves halfway through needs
  // only half of the time to undo it. Both directions must use the same full time for that.
  FadeHighlight(scene[FocusOf(sender, focus)], true, MOUSE_OVER_ANIM_TIME, Ease::kOut);
}

void FrameworkFacade::ButtonMouseLeaveAnim(const std::string& sender, const std::string& focus) {
  engine.SetCursor(CURSOR_DEFAULT);
  FadeHighlight(scene[FocusOf(sender, focus)], false, MOUSE_OVER_ANIM_TIME, Ease::kIn);
}

void FrameworkFacade::EnableZoom(bool zoom) {
  // Sent where the device is no phone or belongs to the "ipad" family. On other phones the call
  // changes nothing.
  if (!engine.config.IsPhone() || engine.config.DeviceFamily() == "ipad") {
    engine.bus.Send(Command_Scene_AllowZoom{zoom});
  }
}

void FrameworkFacade::EnableHoZoom(const std::string& object, bool zoom, bool object_only) {
  if (engine.config.IsPhone()) {
    // On an "iphone" the scene and the object take turns: with `zoom` on the scene may not zoom
    // and the object can be dragged, and with it off the reverse holds. Other phone families get
    // false either way.
    engine.bus.Send(Command_Scene_AllowZoom{engine.config.DeviceFamily() == "iphone" && !zoom});
    // The object may be gone from the scene by now, and the zoom command is sent all the same.
    if (scene[object].Exists()) scene[object].Set(Prop::kDrag, zoom);
  } else if (object_only) {
    // Away from phones `zoom` is not looked at: `object_only` forbids the scene's zoom, and
    // without it no command is sent.
    engine.bus.Send(Command_Scene_AllowZoom{false});
  }
}

void FrameworkFacade::CheaterStep() {
  // The cheat panel is an optional module; in a game without it these three calls have no effect.
  if (auto* panel = modules.Find<CheatPanel>()) panel->Step();
}

void FrameworkFacade::CheaterUpdateRoom(const std::string& room_name) {
  if (auto* panel = modules.Find<CheatPanel>()) panel->UpdateRoom(room_name);
}

void FrameworkFacade::CheaterUpdateSubroom(const std::string& zone) {
  if (auto* panel = modules.Find<CheatPanel>()) panel->StartUpdateSubroom(zone);
}

}  // namespace sb

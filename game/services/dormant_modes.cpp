/*
 * Switches the providence flag together with its button, and fades a clue out before calling back.
 * ShowCurrentInterface adds the return of the interface to that pickup.
 */
#include "game/services/dormant_modes.h"

#include "game/hubs.h"
#include "game/interface/framework/int_button_providence.h"

namespace sb {
namespace {

constexpr float kCluePickupTime = 0.3f;

}  // namespace

void DormantModes::StartProvidence() {
  start_providence = true;
  // The flag is set even when the button's module is not found.
  if (auto* button = modules.Find<IntButtonProvidence>()) button->SetRoomRevealed(true);
}

void DormantModes::StopProvidence() {
  start_providence = false;
  if (auto* button = modules.Find<IntButtonProvidence>()) button->SetRoomRevealed(false);
}

void DormantModes::GetDcn(const std::string& object, Callback on_end) {
  // Input goes off first, so the fading clue takes no second click; the callback waits for the
  // same 0.3.
  scene[object].SetInput(false).AnimateTo(Prop::kAlpha, 0, kCluePickupTime);
  common_impl.DelayedCall(kCluePickupTime, std::move(on_end));
}

void DormantModes::ShowCurrentInterface(const std::string& object, Callback on_end) {
  common_impl.InterfaceSetVisible(true);
  GetDcn(object, std::move(on_end));
}

void DormantModes::HideCurrentInterface() { common_impl.InterfaceSetVisible(false); }

}  // namespace sb

/*
 * Passes requests from the rest of the game to the bar, its look and its pin button, and looks
 * each of them up anew at every call. Where the one needed is not present, a command to it does
 * nothing and a question gets a fixed answer. The only state kept here is the last picked scene
 * object, while the auto-hide choice is carried from level to level in profile_state.
 */
#include "game/interface/inventory/inventory_facade.h"

#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_button_lock.h"
#include "game/interface/inventory/int_inventory.h"

namespace sb {

void InventoryFacade::InventoryItemAdd(const std::string& item, const std::string& scene_object,
                                       const Callback& on_arrival) {
  const auto discard_object = [&] {
    if (scene[scene_object].Exists()) scene[scene_object].Delete();
  };
  // Comes before the duplicate check, so an object discarded here is not remembered as picked. The
  // callback is not run.
  if (cmn.IsLoadingStandalone()) {
    discard_object();
    return;
  }
  // Only an immediate repeat is caught: picking A, A stops at the second, while A, B, A gets
  // through. A refused call leaves the bar as it is and does not run the callback.
  if (!scene_object.empty() && scene_object == last_picked_object_) {
    ld.LogTrace("Error! Кто то дважды подобрал объект ", scene_object);
    return;
  }
  last_picked_object_ = scene_object;

  const auto* cheat_panel = modules.Find<CheatPanel>();
  const bool skip_flight = cheat_panel && cheat_panel->is_progress_executing_now;
  // The object is deleted here because the bar is then given no name for it. AddObject therefore
  // takes its path without a flight and runs the callback at once.
  if (skip_flight) discard_object();
  if (auto* bar = modules.Find<IntInventory>()) {
    bar->AddObject(item, skip_flight ? "" : scene_object, on_arrival);
    common_impl.DeleteHintFx();
  }
}

void InventoryFacade::InventoryItemRemove(const std::string& item) {
  if (auto* bar = modules.Find<IntInventory>()) bar->DeleteObject(item);
}

bool InventoryFacade::InventoryHolds(const std::string& item) const {
  const auto* bar = modules.Find<IntInventory>();
  return bar && bar->Row().Holds(item);
}

void InventoryFacade::InventoryShowObject(const std::string& item) {
  if (auto* bar = modules.Find<IntInventory>()) bar->ShowObject(item);
}

void InventoryFacade::InventoryOpen() {
  if (auto* bar = modules.Find<IntInventory>()) bar->Show(true);
}

void InventoryFacade::InventoryClose() {
  if (auto* bar = modules.Find<IntInventory>()) bar->Hide(false);
}

void InventoryFacade::InventorySlideIn() {
  if (auto* look = modules.Find<IntInventoryImpl>()) look->ShowAnim(kShowEvent);
}

void InventoryFacade::InventoryTempLock(bool on) {
  if (auto* look = modules.Find<IntInventoryImpl>()) look->TempLock(on);
}

void InventoryFacade::InventoryAutoHideSet(bool autohide, bool force) {
  // The bar and the pin button each hold the flag, so both are set here to keep the button's
  // picture of the state in step with the bar.
  if (auto* bar = modules.Find<IntInventory>()) bar->SetAutohide(autohide, force);
  if (auto* pin = modules.Find<IntButtonLock>()) pin->SetLock(autohide);
}

bool InventoryFacade::InventoryAutoHideGet() const {
  const auto* bar = modules.Find<IntInventory>();
  return !bar || bar->GetAutohide();
}

// A level without a bar has nothing to say about it, and must not unpin it for the story.
void InventoryFacade::InventoryAutoHideSave() {
  if (const auto* bar = modules.Find<IntInventory>()) profile_state.inventory_autohide = bar->GetAutohide();
}

void InventoryFacade::InventoryAutoHideLoad() {
  // Forced, so a bar saved as pinned stands open at once instead of sliding in.
  InventoryAutoHideSet(profile_state.inventory_autohide, true);
}

void InventoryFacade::ButtonLockAdd(std::optional<float> layer) {
  interface.CustomWidgetAdd(InterfaceWidget_BtnLock, "assets/shared/interface/int_button_lock",
                            IntButtonLock::kName, layer.value_or(0));
}

}  // namespace sb

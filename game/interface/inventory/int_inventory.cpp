// The bar's life cycle, and its opening and closing.

#include "game/interface/inventory/int_inventory.h"

#include <utility>

#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kSharedTimer[] = "tmr_int_inventory_items_move";
constexpr char kIdleTimer[] = "int_inventory_timer_active_portable";
constexpr char kTaskHeader[] = "int_taskheader";

constexpr float kCloseDelay = 0.1;
constexpr float kIdleTime = 10;

}  // namespace

void IntInventory::Init(float layer) {
  const bool tabbed = modules.Find(kTaskHeader) != nullptr;
  Mount(layer, {.implementation = tabbed ? "int_taskheader_inventory_impl" : "", .shown = true});
  row_ = ItemRow(VisibleSlots(engine.config));
  Listen<Command_Inventory_IncreaseZ>([this](const auto&) { Root().SetZ(Root().Z() + 1); });
  Listen<Command_Inventory_DecreaseZ>([this](const auto&) { Root().SetZ(Root().Z() - 1); });
  scene.Create(kIdleTimer, ObjectKind::kTimer, kName);
}

void IntInventory::Show(bool mouse_over) {
  is_mouse_over_inventory_ = mouse_over;
  const bool wanted = mouse_over || !is_autohide_ || count_fly_animation_playing_ > 0;
  if (is_inventory_opened_ || !wanted) {
    // Also clears the pointer flag, even if Show was called with true, so that the open bar can
    // close.
    Hide(false);
    return;
  }
  // Input comes back in EndOpening, when the first awaited animation ends.
  block_input_inventory_ = true;
  scene[kInventoryTray].SetInput(false);
  ArmIdleTimer();
  is_inventory_opened_ = true;
  GetLook().ShowAnim(Await(kShowEvent));
}

void IntInventory::Hide(std::optional<bool> mouse_over) {
  if (mouse_over) is_mouse_over_inventory_ = *mouse_over;
  ArmSharedTimer(kCloseDelay, [this] { StartHide(); });
}

// The reasons to stay open are weighed when the delay has run out, so an item that takes off
// within that 0.1 s still keeps the bar open.
void IntInventory::StartHide() {
  const bool held_open = is_opened_for_taskheader_ || is_mouse_over_inventory_ ||
                         count_fly_animation_playing_ > 0 || !is_autohide_;
  if (!is_inventory_opened_ || held_open) return;
  is_inventory_opened_ = false;
  GetLook().HideAnim(Await(kHideEvent));
}

void IntInventory::SetAutohide(bool autohide, bool force) {
  is_autohide_ = autohide;
  // Pinning without force does not open a closed bar; it just keeps an open one from closing.
  if (autohide || !force) return;
  is_inventory_opened_ = true;
  GetLook().ForceShow();
}

void IntInventory::ShowForTaskHeader() {
  GetLook().TaskHeaderShowAnim(Await("taskheader_show"));
  is_opened_for_taskheader_ = is_inventory_opened_ = true;
}

void IntInventory::HideForTaskHeader() {
  const auto close = [this] { is_opened_for_taskheader_ = is_inventory_opened_ = false; };
  GetLook().TaskHeaderHideAnim(Await("taskheader_hide", close));
  close();
}

void IntInventory::Switch() {
  // Without a task header there is no tab to switch, and nothing happens.
  if (Module* header = modules.Find(kTaskHeader)) header->RunAction("MouseDown", {.argument = "inventory"});
}

// The end is registered before the look starts its animation, since this call stands in that
// animation's argument. EndOpening runs ahead of the caller's own callback.
std::string IntInventory::Await(const std::string& event_id, Callback on_end) {
  ExpectEnd(event_id, [this, on_end = std::move(on_end)] {
    EndOpening();
    Invoke(on_end);
  });
  return event_id;
}

// Whichever animation ends first after an opening ends it, since the slide itself may be cut short.
void IntInventory::EndOpening() {
  // Reads and clears the block in one go, so later animation ends neither restart the idle timer
  // nor touch the tray's input.
  if (!std::exchange(block_input_inventory_, false)) return;
  ArmIdleTimer();
  scene[kInventoryTray].SetInput(true);
}

// Closing and laying out share one timer, so that a new layout cancels a close that is still to come.
void IntInventory::ArmSharedTimer(float seconds, Callback on_end) {
  scene[kSharedTimer].StartTimer(seconds, std::move(on_end));
}

void IntInventory::ArmIdleTimer() {
  // Ten seconds after the last arming the pointer flag is dropped, and the bar closes 0.1 s later
  // unless something else holds it. Show arms the timer and EndOpening arms it again, so the count
  // runs from the end of the opening.
  scene[kIdleTimer].StartTimer(kIdleTime, [this] { Hide(false); });
}

}  // namespace sb

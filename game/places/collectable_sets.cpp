/*
 * Follows how many pieces of a set are in and switches the assembled item between a hover popup
 * that tells the count and a draggable icon. PieceArrived moves the counter, shows the piece's
 * icon and passes the set's take steps to ProcessDragChecker, which decides from them whether the
 * item is complete.
 */
#include "game/places/collectable_sets.h"

#include <algorithm>

#include "game/hubs.h"
#include "game/interface/inventory/int_inventory.h"

namespace sb {
void CollectableSets::PieceArrived(const std::string& set, const std::string& step) {
  const Obj counter = scene["anm_" + set];
  counter.Set(Prop::kFrame, counter.Number(Prop::kFrame) + 1);
  scene["inv_" + GetObjectName(step)].SetVisible(true);
  ProcessDragChecker("inv_" + set, step, TakeStepsOf(set));
}

void CollectableSets::ProcessDragChecker(const std::string& item, const std::string& step,
                                         const std::vector<std::string>& steps) {
  const Obj icon = scene[item];
  const bool complete = IsComplete(item, step, steps);
  icon.Set(Prop::kDrag, complete);
  if (complete) {
    // Only the first handler is kept. On a later call the icon already has the one set below, and
    // wrapping that again would ask for the popup twice.
    const Handler hover =
        hover_when_completed_.try_emplace(item, icon.GetHandler(Event::kEnter)).first->second;
    icon.SetHandler(Event::kPress, {}).On(Event::kEnter, [this, hover, item](const PointerEvent& event) {
      if (hover) hover(event);
      interface.PopupShow("pop_" + item + "_all");
    });
  } else {
    const auto count =
        std::ranges::count_if(steps, [this](const auto& take) { return ld.CheckRequirements(take); });
    // With two of the steps done, "inv_valve" shows "pop_inv_valve_2", provided such a text
    // exists.
    const std::string popup = "pop_" + item + "_" + std::to_string(count);
    if (engine.strings.Has(popup)) icon.On(Event::kEnter, [this, popup] { interface.PopupShow(popup); });
  }
  interface.CheckInvPlus();
}

bool CollectableSets::ProcessUseChecker(const std::string& step,
                                        const std::vector<std::string>& steps) const {
  return std::ranges::all_of(steps,
                             [&](const auto& take) { return take == step || ld.CheckRequirements(take); });
}

// A piece that is handed over in a conversation lands before its step is marked.
bool CollectableSets::IsComplete(const std::string& item, const std::string& step,
                                 const std::vector<std::string>& steps) const {
  const auto* bar = modules.Find<IntInventory>();
  if (!bar || !bar->InventoryItemAddFly.contains(item)) return ld.CheckRequirements(steps);
  // While the item's count here is not 0 it is incomplete, whatever the steps say; at 0 the
  // arriving step counts as done.
  return bar->InventoryItemAddFly.at(item) == 0 && ProcessUseChecker(step, steps);
}

std::vector<std::string> CollectableSets::TakeStepsOf(const std::string& set) const {
  std::vector<std::string> steps;
  for (const auto& [name, count] : pieces_) {
    if (name != set) continue;
    // {"valve", 3} gives get_valve1 to get_valve3; an unknown set gives no steps.
    for (int piece = 1; piece <= count; ++piece) steps.push_back("get_" + set + std::to_string(piece));
  }
  return steps;
}

}  // namespace sb

/*
 * Opens and closes the close-ups of compound items through the interface, adds such items to the
 * inventory and names the place the player is looking at.
 */
#include "game/interface/inventory/compound_items.h"

#include "game/hubs.h"

namespace sb {

// An open close-up is closed whichever item is asked for, so going from one item to another takes
// two calls.
void CompoundItems::ShowComplexItem(const std::string& item_word) {
  if (!interface.GetCurrentComplexInv().empty()) {
    HideComplexItem();
    return;
  }
  const std::string close_up = "inv_complex_" + item_word;
  common.CallRoomEventHandlers(close_up);
  interface.ComplexInvShow(close_up);
  common_impl.DeleteHintFx();
  interface.CheaterUpdateSubroom(close_up);
}

void CompoundItems::HideComplexItem() { interface.ComplexInvHide(); }

void CompoundItems::InventoryComplexItemAdd(const std::string& item, const std::string& scene_object,
                                            const Callback& on_arrival) {
  interface.InventoryItemAdd(item, scene_object, on_arrival);
  // The item is touched only if the inventory really holds it after the add.
  if (interface.InventoryHolds(item)) scene[item].Set(Prop::kDrag, false);
}

std::string CompoundItems::GetCurrentPlace() const {
  if (std::string close_up = interface.GetCurrentComplexInv(); !close_up.empty()) return close_up;
  return common.IsInSubRoom() ? common.GetCurrentSubRoom() : common.GetCurrentRoom();
}

}  // namespace sb

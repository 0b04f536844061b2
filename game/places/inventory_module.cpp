/*
 * Registers the press on a compound item's icon, passing the action's argument on as the item.
 */
#include "game/places/inventory_module.h"

#include "game/hubs.h"

namespace sb {

InventoryModule::InventoryModule(const Context& context) : PlaceModule(context) {
  AddAction("show_complex_item",
            [this](const ActionCall& call) { common_impl.ShowComplexItem(call.argument); });
}

}  // namespace sb

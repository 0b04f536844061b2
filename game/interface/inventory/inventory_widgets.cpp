/*
 * Registers the bar, its pin button and the other inventory widgets through one call that takes
 * the registry. A new inventory widget needs its header and a line here, since the template is
 * given the class itself.
 */
#include "game/interface/inventory/inventory_widgets.h"

#include "game/interface/inventory/int_button_lock.h"
#include "game/interface/inventory/int_complex_inv.h"
#include "game/interface/inventory/int_cube.h"
#include "game/interface/inventory/int_deploy_inv.h"
#include "game/interface/inventory/int_helper.h"
#include "game/interface/inventory/int_inventory.h"

namespace sb {

void RegisterInventoryWidgets(ModuleRegistry& registry) {
  RegisterWidget<IntInventory>(registry);
  RegisterWidget<IntButtonLock>(registry);
  RegisterWidget<IntComplexInv>(registry);
  RegisterWidget<IntDeployInv>(registry);
  RegisterWidget<IntCube>(registry);
  RegisterWidget<IntHelper>(registry);
}

}  // namespace sb

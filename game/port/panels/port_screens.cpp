/*
 * Ties each kind of screen that the phone can name to its module's path, and registers the class
 * that belongs to each path. Both lists read the same kPath constants, so a new screen needs a row
 * in the table and a line in the registration.
 */
#include "game/port/panels/port_screens.h"

#include "game/core/module_registry.h"
#include "game/port/dialogs/port_dialog.h"
#include "game/port/panels/port_coins_panel.h"
#include "game/port/panels/port_energy_panel.h"
#include "game/port/panels/port_loading.h"
#include "game/port/panels/port_shop.h"
#include "game/port/panels/port_tutorial.h"
#include "game/port/port_start_up.h"

namespace sb {

const PortScreen kPortScreens[6] = {
    {"energy_panel", PortEnergyPanel::kPath}, {"coins_panel", PortCoinsPanel::kPath},
    {"loading", PortLoading::kPath},          {"shop", PortShop::kPath},
    {"tutorial", PortTutorial::kPath},        {"dialog", PortDialog::kPath},
};

void RegisterPortScreens(ModuleRegistry& registry) {
  registry.Add<PortEnergyPanel>(PortEnergyPanel::kPath);
  registry.Add<PortCoinsPanel>(PortCoinsPanel::kPath);
  registry.Add<PortLoading>(PortLoading::kPath);
  registry.Add<PortShop>(PortShop::kPath);
  registry.Add<PortTutorial>(PortTutorial::kPath);
  registry.Add<PortDialog>(PortDialog::kPath);
  // It has no row in kPortScreens, so it is registered here but cannot be found through that
  // table.
  registry.Add<PortStartUp>(PortStartUp::kPath);
}

}  // namespace sb

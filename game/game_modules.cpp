/*
 * Fills the registry with the game's modules by calling one registration function for each group
 * of widgets. The developer tools are added first, and only when SNOWBOUND_DEVTOOLS is defined.
 */
#include "game/game_modules.h"

#include "game/core/module_registry.h"
#include "game/extras/int_panelsgm.h"
#include "game/interface/dialogs/dialog_widgets.h"
#include "game/interface/framework/framework_widgets.h"
#include "game/interface/hud/hud_widgets.h"
#include "game/interface/inventory/inventory_widgets.h"
#include "game/interface/panels/panel_widgets.h"
#include "game/interface/windows/system_windows.h"
#include "game/port/panels/port_screens.h"

#ifdef SNOWBOUND_DEVTOOLS
#include "game/devtools/bot/bot_controller.h"
#include "game/devtools/cheater/cheater.h"
#include "game/devtools/touch_menu/touch_menu.h"
#endif

namespace sb {

void RegisterGameModules(ModuleRegistry& registry) {
#ifdef SNOWBOUND_DEVTOOLS
  // These types come from headers included under the same condition, so a tool added here needs
  // its include in that block too.
  registry.Add<BotController>(kTestBotPath);
  registry.Add<Cheater>(kCheatPanelPath);
  registry.Add<CurrentCheaterIos>(kTouchMenuPath);
  registry.Add<OlderCheaterIos>(kOlderTouchMenuPath);
#endif
  // One call for each folder.
  RegisterHudWidgets(registry);
  RegisterInventoryWidgets(registry);
  RegisterPanelWidgets(registry);
  RegisterFrameworkWidgets(registry);
  RegisterDialogWidgets(registry);
  RegisterSystemWindows(registry);
  RegisterPortScreens(registry);
  // Defined in game/extras/int_panelsgm.cpp; a new widget of the extras is registered there.
  RegisterExtrasWidgets(registry);
}

}  // namespace sb

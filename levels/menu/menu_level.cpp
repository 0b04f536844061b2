/*
 * Sets up the menu level and registers its screens. Registration has to come before Start, which
 * asks the registry which screens exist and loads just those.
 */
#include "levels/menu/menu_level.h"

#include <vector>

#include "game/core/module_registry.h"
#include "game/hubs.h"
#include "levels/menu/rm_achievements/achievements.h"
#include "levels/menu/rm_collectibles/collectibles_screen.h"
#include "levels/menu/rm_credits/credits.h"
#include "levels/menu/rm_extra/extra.h"
#include "levels/menu/rm_intro/intro.h"
#include "levels/menu/rm_menu/menu.h"
#include "levels/menu/rm_moregames/more_games.h"
#include "levels/menu/rm_screensaver/screensaver.h"
#include "levels/menu/rm_sequel/sequel.h"

namespace sb {
namespace {

constexpr float kPauseLayer = 2000;
constexpr float kNotificationLayer = 10;

// The fold over the comma operator registers the screens from left to right, all under the menu's
// name.
template <class... Screens>
void AddScreens(ModuleRegistry& registry) {
  (registry.AddPlace<Screens>(MenuLevel::kName), ...);
}

}  // namespace

void MenuLevel::Start(const std::optional<std::string>& param) {
  interface.WidgetAdd(InterfaceWidget_Window);
  interface.WidgetAdd(InterfaceWidget_Pause, kPauseLayer);
  interface.WidgetAdd(InterfaceWidget_DialogVideo);
  interface.WidgetAdd(InterfaceWidget_Popup);
  interface.LockAdd();
  interface.PanelNotificationAdd(kNotificationLayer);

  std::vector<std::string> screens{"rm_intro",        "rm_menu",        "rm_moregames",
                                   "rm_credits",      "rm_sequel",      "rm_extra",
                                   "rm_achievements", "rm_screensaver", "rm_collectibles"};
  // Drops names whose module path is not registered, so MenuLoad is not given a screen without a
  // module; the rest keep their order.
  std::erase_if(screens, [this](const std::string& screen) {
    return !modules.IsRegistered(PlaceModulePath(kName, screen));
  });
  common.MenuLoad(param, screens);
  common.ProjectSet();
}

void RegisterMenuLevel(ModuleRegistry& registry) {
  registry.Add<MenuLevel>(LevelModulePath(MenuLevel::kName));
  // A new screen needs its type here and its name in Start's list: a name alone is filtered out
  // there, and a type alone is not passed to MenuLoad.
  AddScreens<Intro, Menu, MoreGames, Credits, Sequel, Extra, Achievements, CollectiblesScreen, Screensaver>(
      registry);
}

}  // namespace sb

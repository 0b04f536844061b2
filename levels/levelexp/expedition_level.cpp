#include "levels/levelexp/expedition_level.h"

#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "game/hubs.h"
#include "game/script/chapter_hud.h"
#include "levels/levelexp/rm_expeditionexp/expedition_screen.h"

namespace sb {
namespace {

// Only what a visit needs: a menu and a hint button, the lock, the zone frame, remarks and the windows.
Hud ExpeditionHud() {
  const auto widget = [](WidgetType type, std::optional<float> layer = {}) {
    return HudPiece{.widget = type, .layer = layer};
  };
  return {
      widget(InterfaceWidget_Pause, 2000),
      widget(InterfaceWidget_BtnMenu, 13),
      widget(InterfaceWidget_BtnHint, 11),
      widget(InterfaceWidget_Effects),
      HudPiece{.kind = HudPiece::Kind::kInputLock},
      widget(InterfaceWidget_FrameSubroom, 8),
      widget(InterfaceWidget_Popup),
      widget(InterfaceWidget_BlackBarText, 1500),
      widget(InterfaceWidget_Dialog, 30),
      widget(InterfaceWidget_Window),
      widget(InterfaceWidget_Map, 16),
      HudPiece{.kind = HudPiece::Kind::kNotifications, .layer = 10},
  };
}

}  // namespace

// The story's controllers, the map button and the helper are not loaded here: what the locations ask of
// them does nothing.
void ExpeditionLevel::Start(const std::optional<std::string>& param) {
  AddHud(*this, ExpeditionHud());
  interface.WidgetSetVisible(InterfaceWidget_BtnMenu, false);
  interface.WidgetSetVisible(InterfaceWidget_BtnHint, false);
  interface.ArrPuzzles();
  game = {.room_names = {ExpeditionScreen::kName}};
  port.fixUI();
  // Visits are never recorded, so a level run resumes on the screen whatever the record says.
  profile_state.Of(ProgressType::kExp).common.currentroom.clear();
  common.LevelLoad(kName, ProgressType::kExp, ExpeditionScreen::kName, param);
  interface.CheckPuzzles();
  interface.CheckMorphing();
}

void RegisterExpeditionLevel(ModuleRegistry& registry) {
  registry.Add<ExpeditionLevel>(LevelModulePath(ExpeditionLevel::kName));
  registry.Add<ExpeditionScreen>(PlaceModulePath(ExpeditionLevel::kName, ExpeditionScreen::kName));
}

}  // namespace sb

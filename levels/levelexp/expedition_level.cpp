#include "levels/levelexp/expedition_level.h"

#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "game/hubs.h"
#include "game/script/chapter_hud.h"
#include "levels/levelexp/rm_expeditionexp/expedition_exp.h"

namespace sb {
namespace {

// Only what a visit needs: a menu and a hint button, the lock, the zone frame, remarks and the windows.
Hud ExpeditionHud() {
  return {
      HudWidget(InterfaceWidget_Pause, 2000), HudWidget(InterfaceWidget_BtnMenu, 13),
      HudWidget(InterfaceWidget_BtnHint, 11), HudWidget(InterfaceWidget_Effects),
      HudPart(HudPiece::Kind::kInputLock),    HudWidget(InterfaceWidget_FrameSubroom, 8),
      HudWidget(InterfaceWidget_Popup),       HudWidget(InterfaceWidget_BlackBarText, 1500),
      HudWidget(InterfaceWidget_Dialog, 30),  HudWidget(InterfaceWidget_Window),
      HudWidget(InterfaceWidget_Map, 16),     HudPart(HudPiece::Kind::kNotifications, 10),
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
  game = {.room_names = {ExpeditionExp::kName}};
  port.fixUI();
  // Visits are never recorded, so a level run resumes on the screen whatever the record says.
  profile_state.Of(ProgressType::kExp).common.currentroom.clear();
  common.LevelLoad(kName, ProgressType::kExp, ExpeditionExp::kName, param);
  interface.CheckPuzzles();
  interface.CheckMorphing();
}

void RegisterExpeditionLevel(ModuleRegistry& registry) {
  registry.Add<ExpeditionLevel>(LevelModulePath(ExpeditionLevel::kName));
  registry.AddPlace<ExpeditionExp>(ExpeditionLevel::kName);
}

}  // namespace sb

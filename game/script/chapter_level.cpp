#include "game/script/chapter_level.h"

#include <vector>

#include "engine/platform/profile_store.h"
#include "game/core/names.h"
#include "game/hubs.h"
#include "game/interface/inventory/helper_facade.h"
#include "game/places/inventory_module.h"

namespace sb {
namespace {

constexpr char kDeveloperPlayer[] = "CHEATER";
constexpr float kCubeLayer = -999;
constexpr float kHelperLayer = 14;

}  // namespace

void ChapterLevel::Start(const std::optional<std::string>& param) {
  AddWidgets();
  Init(param);
  InitInventory();
  tutorials_->Init();
  interface.ArrPuzzles();
  common.LevelLoad(settings_.name, settings_.type, settings_.start_room, param);
  ShowLoadedProgress();
}

// The numbers are layers. The order counts too: it settles ties, and some widgets hang inside earlier ones.
void ChapterLevel::AddWidgets() {
  const ChapterHud& hud = settings_.hud;
  interface.WidgetAdd(InterfaceWidget_Pause, 1800);
  interface.WidgetAdd(InterfaceWidget_BtnMenu, hud.btn_menu);
  interface.WidgetAdd(InterfaceWidget_BtnHint, hud.btn_hint);
  interface.WidgetAdd(InterfaceWidget_BtnSkip, hud.btn_skip);
  interface.WidgetAdd(InterfaceWidget_BtnInfo, 9);
  interface.WidgetAdd(InterfaceWidget_BtnReset, 10);
  interface.WidgetAdd(InterfaceWidget_Inventory, 9);
  interface.WidgetAdd(InterfaceWidget_TaskPanel, 9);
  interface.WidgetAdd(InterfaceWidget_Effects);
  interface.WidgetAdd(InterfaceWidget_DialogHo, 30);
  interface.ButtonLockAdd();
  interface.LockAdd();
  interface.WidgetAdd(InterfaceWidget_FrameSubroom, 8);
  interface.WidgetAdd(InterfaceWidget_ItemPanel, 9);
  interface.WidgetAdd(InterfaceWidget_Popup, 17);
  interface.WidgetAdd(InterfaceWidget_BlackBarText, 1500);
  interface.WidgetAdd(InterfaceWidget_Dialog, 30);
  interface.WidgetAdd(InterfaceWidget_DialogVideo, 30);
  interface.WidgetAdd(InterfaceWidget_DialogStory, 30);
  interface.WidgetAdd(InterfaceWidget_DialogCharacter, 30);
  interface.WidgetAdd(InterfaceWidget_Window);
  interface.WidgetAdd(InterfaceWidget_Tutorial, 30);
  interface.WidgetAdd(InterfaceWidget_Map, 16);
  if (const Obj arrows = scene["obj_map_arrows"]; hud.hide_map_arrows && arrows.Exists()) {
    arrows.SetVisible(false).SetInput(false);
  }
  interface.WidgetAdd(InterfaceWidget_BtnMap, 13);
  interface.PanelNotificationAdd(10);
  interface.ComplexInvAdd(hud.complex_inv);
  interface.DialogHintAdd(20);
  interface.PanelhopairAdd(9);
  interface.ButtonTaskAdd(20);
  interface.DialogTaskAdd(10);
}

// A place that is not built yet is left out, so that the rest of the chapter can be played.
void ChapterLevel::Init(const std::optional<std::string>& param) {
  game = Tables();
  std::erase_if(game.room_names, [this](const std::string& place) {
    return !modules.IsRegistered(PlaceModulePath(settings_.name, place));
  });
  if (!param) common.LoadProfile();
}

void ChapterLevel::InitInventory() {
  if (auto* inventory = dynamic_cast<InventoryModule*>(modules.Load(settings_.inventory_path))) {
    inventory->Init();
  }
}

void ChapterLevel::ShowLoadedProgress() {
  interface.ArrInvPlus();
  interface.KeyUpdate();
  if (const Obj phrase = scene["txt_int_dialog_character"]; phrase.Exists()) {
    phrase.SetParam(0, engine.platform.profiles.CurrentPlayer());
  }
  interface.CheckPuzzles();
  interface.CheckMorphing();
  ld.SetGHOMask();
}

void ChapterLevel::CubeAdd() {
  interface.CubeAdd(kCubeLayer);
  cmn.CallEventHandler("LevelLoaded");
}

void ChapterLevel::HelperAdd() { interface.HelperAdd(kHelperLayer); }

void ChapterLevel::BtnMapAdd() { interface.WidgetSetVisible(InterfaceWidget_BtnMap, true); }

void ChapterLevel::ReplaceHelperToClicks() {
  for (const std::string& step : game.progress_names) {
    const auto found = common_impl.hint.find(step);
    if (found == common_impl.hint.end() || found->second.inv_obj != kHelperDragObject) continue;
    HintEntry& row = found->second;
    const std::string action = "use_helper_" + GetObjectName(row.zz.empty() ? row.room : row.zz);
    scene[row.use_place]
        .On(Event::kEnter, [this] { ld.ShCur(CURSOR_HAND); })
        .On(Event::kPress, [this, owner = row.room, action] {
          if (Module* location = modules.Find(owner)) location->RunAction(action);
        });
    row.type = HintType::kClick;
    row.inv_obj.clear();
  }
}

void ChapterLevel::Test() {
  const bool is_new = engine.platform.profiles.AddPlayer(kDeveloperPlayer);
  common.ProfileSet(kDeveloperPlayer, /*skip_check=*/is_new);
}

}  // namespace sb

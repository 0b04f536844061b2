#include "levels/level/story_level.h"

#include "engine/platform/profile_store.h"
#include "game/core/module_registry.h"
#include "game/hubs.h"
#include "levels/level/inventory/level_inv.h"
#include "levels/level/places.h"
#include "levels/level/walkthrough.h"

#ifdef SNOWBOUND_DEVTOOLS
#include "levels/level/devtools/story_bot.h"
#endif

namespace sb {
namespace {

constexpr char kDeveloperPlayer[] = "CHEATER";
constexpr float kCubeLayer = -999;
constexpr float kHelperLayer = 14;

}  // namespace

void StoryLevel::Start(const std::optional<std::string>& param) {
  AddWidgets();
  Init(param);
  modules.Load(LevelInv::kPath);
  modules.Find<LevelInv>()->Init();
  tutorials_.Init();
  interface.ArrPuzzles();
  common.LevelLoad(kName, ProgressType::kStd, kStoryStartRoom, param);
  ShowLoadedProgress();
}

// The numbers are layers. The order counts too: it settles ties, and some widgets hang inside earlier ones.
void StoryLevel::AddWidgets() {
  interface.WidgetAdd(InterfaceWidget_Pause, 1800);
  interface.WidgetAdd(InterfaceWidget_BtnMenu, 8);
  interface.WidgetAdd(InterfaceWidget_BtnHint, 13);
  interface.WidgetAdd(InterfaceWidget_BtnSkip, 14);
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
  if (const Obj arrows = scene["obj_map_arrows"]; arrows.Exists()) arrows.SetVisible(false).SetInput(false);
  interface.WidgetAdd(InterfaceWidget_BtnMap, 13);
  interface.PanelNotificationAdd(10);
  interface.ComplexInvAdd(8);
  interface.DialogHintAdd(20);
  interface.PanelhopairAdd(9);
  interface.ButtonTaskAdd(20);
  interface.DialogTaskAdd(10);
}

void StoryLevel::Init(const std::optional<std::string>& param) {
  game = {.room_names = StoryPlaceNames(), .progress_names = StoryWalkthrough(), .level_tasks = StoryTasks()};
  std::erase_if(game.room_names, [this](const std::string& place) {
    return !modules.IsRegistered(PlaceModulePath(kName, place));
  });
  if (!param) common.LoadProfile();
}

void StoryLevel::ShowLoadedProgress() {
  interface.ArrInvPlus();
  interface.KeyUpdate();
  if (const Obj phrase = scene["txt_int_dialog_character"]; phrase.Exists()) {
    phrase.SetParam(0, engine.platform.profiles.CurrentPlayer());
  }
  interface.CheckPuzzles();
  interface.CheckMorphing();
  ld.SetGHOMask();
}

void StoryLevel::CubeAdd() {
  interface.CubeAdd(kCubeLayer);
  cmn.CallEventHandler("LevelLoaded");
}

void StoryLevel::HelperAdd() { interface.HelperAdd(kHelperLayer); }

void StoryLevel::BtnMapAdd() { interface.WidgetSetVisible(InterfaceWidget_BtnMap, true); }

void StoryLevel::ReplaceHelperToClicks() {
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

void StoryLevel::Test() {
  const bool is_new = engine.platform.profiles.AddPlayer(kDeveloperPlayer);
  common.ProfileSet(kDeveloperPlayer, /*skip_check=*/is_new);
}

void RegisterStoryLevel(ModuleRegistry& registry) {
  registry.Add<StoryLevel>(LevelModulePath(StoryLevel::kName));
  registry.Add<LevelInv>(LevelInv::kPath);
  RegisterStoryPlaces(registry);
#ifdef SNOWBOUND_DEVTOOLS
  registry.Add<StoryBot>(StoryBot::kPath);
#endif
}

}  // namespace sb

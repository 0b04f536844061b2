/*
 * Runs a chapter's start as one fixed sequence: HUD, tables, inventory, tutorials, the core's
 * load, then a refresh of whatever depends on loaded progress. The other methods act on a level
 * already set up: they hand out widgets, turn companion steps in the `game` tables into clicks, or
 * select the developers' player.
 */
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
  AddHud(*this, settings_.hud);
  Init(param);
  InitInventory();
  // Must follow `Init`, which replaces the whole of `game`: tutorial steps appended to the
  // walkthrough any earlier would be lost.
  tutorials_->Init();
  interface.ArrPuzzles();
  common.LevelLoad(settings_.name, settings_.type, settings_.start_room, param);
  common_impl.RepeatOpeningRemarkOnResume();
  ShowLoadedProgress();
}

void ChapterLevel::Init(const std::optional<std::string>& param) {
  game = Tables();
  if (!param) common.LoadProfile();
}

void ChapterLevel::InitInventory() {
  // The cast gives null for a module of another type as well, and the chapter then starts without
  // setting up an inventory.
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
    // The action is named after `zz` where the row has one, otherwise after the room, but the
    // room's module runs it in both cases.
    const std::string action = "use_helper_" + GetObjectName(row.zz.empty() ? row.room : row.zz);
    scene[row.use_place]
        .On(Event::kEnter, [this] { ld.ShCur(CURSOR_HAND); })
        .On(Event::kPress, [this, owner = row.room, action] {
          // Looked up at each press, so no module pointer is kept; a press does nothing while the
          // room's module cannot be found.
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

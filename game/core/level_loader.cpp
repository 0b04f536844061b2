#include "game/core/level_loader.h"

#include <fmt/core.h>

#include <charconv>
#include <utility>

#include "engine/assets/asset_library.h"
#include "game/core/shared_files.h"
#include "game/core/step_names.h"
#include "game/hubs.h"
#include "game/interface/windows/message_box.h"
#include "game/places/place_module.h"

namespace sb {
namespace {

constexpr char kMenuLevel[] = "menu";

}  // namespace

void LevelLoader::LevelLoad(const std::string& level, ProgressType type, const std::string& start_room,
                            const std::optional<std::string>& debug_key) {
  const std::string first_room = start_room;  // It may lie in the record, which is about to be read.
  InitLevelModules(level, game.room_names);
  // The record is left as it is on disk: nothing of this level has been played.
  if (has_damaged_place_) return;
  if (common.LoadProfile()) {
    ApplyRecord(level, type, debug_key);
  } else {
    // The game goes on with the record in memory, and what is played from here on can be saved.
    engine.log.Trace("FATAL ERROR!!! Save doesn't exist!");
    common.AdoptProfile();
  }
  profile_state.currentprogress = type;
  QueueSavedSteps(profile_state.Of(type));
  prg.current = type;
  LoadLevelModules(game.room_names);

  common.SelectDefaultCursor();
  room.SetAutosave(true);
  ld.SmartHint_Init();
  if (type == ProgressType::kScr) {
    StartReplay(first_room);
  } else {
    common.GotoStartRoom(first_room);
  }
  common.CheaterReset();
}

PlaceModule* LevelLoader::InitPlaceModule(const std::string& level, const std::string& place) {
  const std::string path = PlaceModulePath(level, place);
  // The menu loads all of its screens at every start, and the damaged-place notice leads there.
  const bool is_menu_screen = level == kMenuLevel;
  PlaceModule* script = nullptr;
  try {
    if (is_menu_screen && modules.IsRegistered(path) && !scene.HasSceneData(path))
      StopForMissingFile(path + std::string(kSceneExtension));
    script = dynamic_cast<PlaceModule*>(modules.Load(path));
  } catch (const DamagedAsset& damaged) {
    if (is_menu_screen) StopForDamagedFile(damaged);
    ReportDamagedPlace(damaged.what());
    return nullptr;
  }
  if (!script) {
    engine.log.ReportMissing(Missing::kModule, path);
    return nullptr;
  }
  room.Define(place);
  game.relations[place] = {};
  script->Init();
  return script;
}

// A player could not go on in a place without its scene, so the level gives way to the menu.
void LevelLoader::ReportDamagedPlace(const std::string& reason) {
  engine.log.Error("ERROR! " + reason);
  if (std::exchange(has_damaged_place_, true)) return;
  common.DialogWindowShow(MessageBoxDialog::kName, MessageBoxDialog::kDamagedPlaceRow);
}

// By position: a place may add to the list while it is walked.
void LevelLoader::InitLevelModules(const std::string& level, const std::vector<std::string>& places) {
  for (std::size_t i = 0; i < places.size() && !has_damaged_place_; ++i)
    InitPlaceModule(level, std::string(places[i]));
}

void LevelLoader::LoadLevelModules(const std::vector<std::string>& places) {
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (auto* script = modules.Find<PlaceModule>(places[i])) script->Load();
  }
}

void LevelLoader::ApplyRecord(const std::string& level, ProgressType type,
                              const std::optional<std::string>& debug_key) {
  common.UpdateGameMode(profile_state.gamemode);
  profile_state.currentprogress = type;
  profile_state.Of(type).common.chapter = level;
  interface.InventoryAutoHideLoad();
  interface.ButtonHintReload(0);
  if (debug_key) ApplyDebugJump(*debug_key, profile_state.Of(type));
}

void LevelLoader::ApplyDebugJump(const std::string& key, Progress& progress) {
  int number = 0;
  std::from_chars(key.data(), key.data() + key.size(), number);
  const DebugJump* jump = common.FindDebugJump(number);
  if (!jump) return;

  profile_state.achievements.data = {{"std", {}}, {"ext", {}}};
  progress.common.currentroom = jump->room;
  bool passed = !jump->step.empty();
  for (const std::string& step : game.progress_names) {
    if (step == jump->step) passed = false;
    progress.steps[step] = {.done = passed, .start = passed};
    if (passed) interface.ButtonTaskStepDone(step);
  }
}

// Also gives every step that is new to the record its entry.
void LevelLoader::QueueSavedSteps(Progress& progress) {
  for (const std::string& step : game.progress_names) {
    const ProgressEntry& entry = progress.steps[step];
    if (entry.done || entry.start) common.AddSubscribersToQueue(step);
  }
}

void LevelLoader::StartReplay(const std::string& place) {
  if (!InitPlaceModule("level" + ReplayReturns::rm2prg(place), place)) {
    // One that cannot be read says so first: the notice's button leads back to the extras.
    if (has_damaged_place_) return common_impl.MarkReturnToExtras();
    common_impl.ReturnToExtras();
    return;
  }
  if (!place.starts_with("mg_")) {
    const std::string name = GetObjectName(place);
    common.AddSubscribersToQueue(WinStepOf(name));
    if (cmn.ActiveProgress().IsDone("opn_" + name)) common.CallRoomEventHandlers(place);
  }
  common.GotoRoom(place, {.dontsave = true});
}

void LevelLoader::SaveInterfaceTimers() {
  if (const std::string step = WinStepOf(cmn.current_mg); cmn.IsEventUnderWay(step)) {
    const float left = interface.ButtonSkipGetTime();
    cmn.FindEntry(step)->skiptimer = left;
    engine.log.Trace(fmt::format("save skip for < {} > =  {}", step, left));
  }
  const float left = interface.ButtonHintGetTime();
  cmn.ActiveProgress().common.hinttimer = left;
  engine.log.Trace(fmt::format("Save HINT = {}", left));
  common_impl.SaveInterfaceTimers();
}

void LevelLoader::ApplicationClose() {
  // A level that is being left has no widgets to ask any more.
  if (common.is_inmenunow || !prg.current || engine.IsLevelSwitchPending()) return;
  interface_impl.SaveAchievementsTimers();
  SaveInterfaceTimers();
  interface.InventoryAutoHideSave();
}

}  // namespace sb

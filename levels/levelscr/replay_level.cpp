#include "levels/levelscr/replay_level.h"

#include <algorithm>

#include "game/core/module_registry.h"
#include "game/core/names.h"
#include "game/core/step_names.h"
#include "game/extras/replay_lists.h"
#include "game/hubs.h"
#include "game/script/chapter_hud.h"
#include "levels/level/walkthrough.h"
#include "levels/levelext/walkthrough.h"
#include "levels/levelscr/replay_inventory.h"
#include "levels/levelscr/rm_masterscr/master_scr.h"
#include "levels/levelscr/rm_secretroomscr/secret_room_scr.h"

namespace sb {
namespace {

// A start without a module, or with the old "5", names the hub; the level load then refuses it.
constexpr char kNoReplay[] = "rm_extra";
constexpr char kOldNoReplay[] = "5";

// The story's HUD without the bar, the map, the menu and the guide.
Hud ReplayHud() {
  using enum HudPiece::Kind;
  Hud hud = {
      HudWidget(InterfaceWidget_Pause, 2000),     HudWidget(InterfaceWidget_BtnHint, 11),
      HudWidget(InterfaceWidget_BtnSkip, 11),     HudWidget(InterfaceWidget_BtnInfo, 9),
      HudWidget(InterfaceWidget_BtnReset, 10),    HudWidget(InterfaceWidget_TaskPanel, 9),
      HudWidget(InterfaceWidget_DialogHo, 30),    HudPart(kInputLock),
      HudWidget(InterfaceWidget_FrameSubroom, 8), HudWidget(InterfaceWidget_ItemPanel, 9),
      HudWidget(InterfaceWidget_Effects),         HudWidget(InterfaceWidget_Popup),
  };
  AddStoryDialogs(hud);
  hud.insert(hud.end(), {HudPart(kNotifications, 10), HudPart(kHintDialog, 20), HudPart(kTaskButton, 20),
                         HudPart(kPairsPanel, 9)});
  return hud;
}

// The game's own steps in the order in which its story plays them, so that each is raised after what
// enables it; a step that neither walkthrough lists comes last.
std::vector<std::string> InStoryOrder(std::vector<std::string> steps) {
  std::vector<std::string> order = StoryWalkthrough();
  const std::vector<std::string> bonus = BonusWalkthrough();
  order.insert(order.end(), bonus.begin(), bonus.end());
  const auto position = [&order](const std::string& step) {
    return std::ranges::find(order, step) - order.begin();
  };
  std::ranges::stable_sort(steps, {}, position);
  return steps;
}

}  // namespace

std::vector<std::string> ReplayLevel::Walkthrough() {
  std::vector<std::string> steps{"opn_" + GetObjectName(SecretRoomScr::kName)};
  for (const std::string_view game : kReplayMiniGames) steps.push_back("win_" + GetObjectName(game));
  for (const std::string_view scene : kReplayScenes) steps.push_back("opn_" + GetObjectName(scene));
  for (const std::string_view scene : kReplayScenes) steps.push_back("win_" + GetObjectName(scene));
  return steps;
}

void ReplayLevel::Start(const std::optional<std::string>& param) {
  AddHud(*this, ReplayHud());
  game = {.room_names = {SecretRoomScr::kName}, .progress_names = Walkthrough()};
  if (auto* inventory = dynamic_cast<InventoryModule*>(modules.Load(ReplayInventory::kPath)))
    inventory->Init();

  std::string replayed = param.value_or(kNoReplay);
  if (replayed == kOldNoReplay) replayed = kNoReplay;
  ld.LogTrace("levelscr: ", replayed);
  // The name comes from the record: only the replay lists' own are loaded, and anything else goes back.
  if (!IsReplayable(replayed)) {
    // The host's own name comes from a reset on its screen, which goes back the same way.
    if (replayed != SecretRoomScr::kName) engine.log.Trace("WARNING: there is no replay of " + replayed);
    common_impl.ReturnToExtras();
    return;
  }
  // A mini-game has no hint to give.
  if (GetObjectPrefix(replayed) == "mg") interface.WidgetSetVisible(InterfaceWidget_BtnHint, false);
  common.LevelLoad(kName, ProgressType::kScr, replayed);
}

void ReplayLevel::LoadHandlerMg(const std::string& game_room, const std::vector<std::string>& exceptions) {
  const std::string win = WinStepOf(GetObjectName(game_room));
  std::vector<std::string> steps;
  for (const auto& [step, row] : common_impl.hint) {
    if (row.zz == game_room && step != win && std::ranges::find(exceptions, step) == exceptions.end())
      steps.push_back(step);
  }
  // Meanwhile every subscription runs at once and an item handed over only leaves the scene.
  cmn.LoadStandalone([&] {
    for (const std::string& step : InStoryOrder(steps)) {
      profile_state.Of(ProgressType::kScr).steps[step] = {.done = true, .start = true};
      ld.LogTrace(step);
      cmn.CallEventHandler(step);
    }
  });
}

void ReplayLevel::ResetMgGame(bool force) { EndGameReplay(room.GetCurrent(), force); }

void ReplayLevel::EndGameReplay(const std::string& game_room, bool force) {
  const std::string win = WinStepOf(GetObjectName(game_room));
  if (!force && !cmn.ActiveProgress().IsDone(win)) return;
  // The board goes with the entry: the next replay starts fresh.
  profile_state.Of(ProgressType::kScr).steps[win] = {};
  common_impl.ReturnToExtras();
}

void RegisterReplayLevel(ModuleRegistry& registry) {
  registry.Add<ReplayLevel>(LevelModulePath(ReplayLevel::kName));
  registry.Add<ReplayInventory>(ReplayInventory::kPath);
  registry.AddPlace<SecretRoomScr>(ReplayLevel::kName);
  // Registered for whoever would load it; the level lists it nowhere.
  RegisterMasterScr(registry);
}

}  // namespace sb

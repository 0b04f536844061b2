/*
 * Takes a finished hidden-object scene from its last find to the way out. DialogHo_Show works out
 * which scene was won, shows the dialog and records the win; DialogHo_Hide then raises the win
 * step and picks the exit. The two share miniho_inv_, which Show sets and Hide uses up, so Show
 * has to run first. A custom ending can replace either half.
 */
#include "game/services/ho_completion.h"

#include <algorithm>

#include "engine/platform/phone_bridge.h"
#include "game/core/names.h"
#include "game/core/optional_modules.h"
#include "game/core/step_names.h"
#include "game/extras/replay_returns.h"
#include "game/hubs.h"
#include "game/places/inventory_module.h"
#include "game/places/place_module.h"

namespace sb {
namespace {

constexpr char kSceneWithoutDialog[] = "ho_unusuallock3";

// The subscribers are cleared after the call, so any that a handler adds to the same event
// meanwhile are dropped too.
void RaiseOnce(Cmn& cmn, const std::string& event) {
  cmn.CallEventHandler(event);
  cmn.ClearSubscribers(event);
}

void EndReplay(CommonImpl& common_impl) { common_impl.go_back(/*no_clear_progress=*/false, /*force=*/true); }

}  // namespace

void HoCompletion::DialogHo_Show() {
  const std::string room_name = room.GetCurrent();
  if (port.inDevices())
    engine.platform.bridge.SendAnalytics("CompleteHO", {{"name", GetObjectName(room_name)}});
  RaiseOnce(cmn, "DialogHo_Show_Event");
  const PlaceModule* place = room.CurrentModule();
  // A custom ending stops the standard one here, before the dialog and before the win is recorded.
  if (!place || RunOwnHoEnding(*place)) return;

  const InventoryModule* items = interface.GetCurrentComplexInv().empty() ? nullptr : ld.GetInventoryModule();
  // Set before WonSceneName is called, which reads it. With no compound item open it is emptied,
  // so an earlier mini scene cannot linger.
  miniho_inv_ = items ? items->mini_ho : "";
  const bool is_mini = !place->mini_ho.empty() || !miniho_inv_.empty();
  const ProgressType type = cmn.ActiveProgressType();
  const std::string name = WonSceneName(*place);
  const bool is_listed = std::ranges::find(game.room_names, "ho_" + name) != game.room_names.end();
  const bool is_replayed = type == ProgressType::kScr && GetObjectPrefix(room_name) == "ho";
  // Rooms that are neither listed, mini scenes nor replayed "ho" rooms get no dialog and no
  // recorded win.
  if (!is_listed && !is_mini && !is_replayed) return;

  interface.TaskPanelHide();
  interface.ItemPanelHide();
  if (room_name != kSceneWithoutDialog) interface.DialogHoShow(miniho_inv_);

  // From here on a saved game counts the scene as won, though its handlers wait for the dialog to close.
  Progress& progress = cmn.ActiveProgress();
  cmn.SetSceneWon(WinStepOf(name));
  if (IsStory(type) && !is_mini) {
    // A saved story game now points to the exit room. A mini scene skips this, because the player
    // stays where it was opened.
    progress.common.currentroom = game.relations[room_name].exitroom;
    interface_impl.StopHoAchievements();
  }
}

void HoCompletion::DialogHo_Hide() {
  RaiseOnce(cmn, "DialogHo_Hide_Event");
  PlaceModule* place = room.CurrentModule();
  if (!place) return;

  // The name must be worked out before the exchange below empties miniho_inv_.
  const std::string win_step = WinStepOf(WonSceneName(*place));
  for (const std::string& event : {win_step, win_step + "_end"}) {
    // Subscribed before the branches below, which may raise the step at once.
    cmn.AddSubscriber(event, [this] { interface.CheckInvPlus(); });
  }

  const bool in_compound = !miniho_inv_.empty() && !interface.GetCurrentComplexInv().empty();
  if (in_compound || !place->mini_ho.empty()) {
    // One exchange both clears the member and picks the host: the room's module if it was empty,
    // otherwise the compound item's.
    PlaceModule* host = std::exchange(miniho_inv_, "").empty() ? place : ld.GetInventoryModule();
    if (host && !host->mini_ho.empty()) host->RunAction(win_step);
  } else if (DialogHo_Hide_Custom) {
    // Emptied before the call, so the callback can set a successor without losing it.
    Invoke(std::exchange(DialogHo_Hide_Custom, nullptr));
  } else if (place->DialogHo_Hide_Custom) {
    Invoke(place->DialogHo_Hide_Custom);
  } else if (IsStory(cmn.ActiveProgressType())) {
    // The win step is raised before the room change is asked for.
    cmn.CallEventHandler(win_step);
    common.GotoRoom(game.relations[place->Name()].exitroom);
    interface_impl.ShowHoAchievements();
  } else if (cmn.ActiveProgressType() == ProgressType::kScr) {
    EndReplay(common_impl);
  }
}

void HoCompletion::HoHint_NoObjects(const std::string& param) {
  const PlaceModule* place = room.CurrentModule();
  if (const auto hint = place ? place->CustomHint : nullptr) hint(param);
}

bool HoCompletion::RunOwnHoEnding(const PlaceModule& place) {
  // The one-time ending is taken even in a replay, where it is dropped uncalled. The room's own
  // ending counts only while no compound item is open.
  Callback ending = std::exchange(DialogHo_Show_Custom, nullptr);
  if (!ending && interface.GetCurrentComplexInv().empty()) ending = place.DialogHo_Show_Custom;
  if (!ending) return false;
  if (cmn.ActiveProgressType() == ProgressType::kScr) {
    // Such a scene shows no dialog of its own in a replay: its last find leads straight back to the hub.
    EndReplay(common_impl);
  } else {
    ending();
  }
  return true;
}

// The innermost scene wins: the compound item's mini scene, then the room's, then the room's own
// name.
std::string HoCompletion::WonSceneName(const PlaceModule& place) const {
  if (!miniho_inv_.empty()) return miniho_inv_;
  return place.mini_ho.empty() ? GetObjectName(place.Name()) : place.mini_ho;
}

}  // namespace sb

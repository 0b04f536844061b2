/*
 * Answers a press of the hint button by passing it through a row of refusals and then to one of
 * three searches, chosen by the room on screen and the kind of progress. Scene and expedition
 * hints check the energy themselves, while a walkthrough hint leaves that to
 * HintDispatch::ShowStep. The result travels back to ButtonHint_Click, which starts the recharge
 * when something was shown.
 */
#include "game/hints/hint_search.h"

#include <optional>
#include <string>

#include "engine/platform/phone_bridge.h"
#include "game/core/names.h"
#include "game/hints/hint_dispatch.h"
#include "game/hints/secret_game_master.h"
#include "game/hubs.h"
#include "game/interface/part_names.h"
#include "game/places/place_module.h"

namespace sb {
namespace {

constexpr float kGuardTime = 3;  // As long as the globe's recharge clip.

// The row of the first collectible of a kind that is still hidden in the location.
template <class Flags>
const HintEntry* FirstHiddenCollectible(const HintTable& table, const std::string& kind, const Flags& found,
                                        const std::string& location) {
  for (std::size_t index = 0; index < found.size(); ++index) {
    // Flags count from 0 and rows from 1, so found[0] belongs to "puzzle1". A collectible without
    // a row is passed over.
    const HintEntry* row = table.FindHint(kind + std::to_string(index + 1));
    if (!found[index] && row && row->room == location) return row;
  }
  return nullptr;
}

// A step's row. A first visit has none, but is a click on the gate there once that is open.
std::optional<HintEntry> RowToShow(const Ld& ld, const std::string& step) {
  if (const HintEntry* row = ld.FindHint(step)) return *row;
  const std::string location = "rm_" + GetObjectName(step);
  if (!step.starts_with("opn") || !ld.Room.GateAwailable(location)) return std::nullopt;
  return HintEntry{
      .type = HintType::kClick, .use_place = ld.Room.ParentGate(location), .room = ld.Room.Parent(location)};
}

}  // namespace

void HintSearch::ButtonHint_Click(bool hint_state) {
  if (hint_guard_ || subroom.IsAnim()) return;
  // Set before the refusals below, so a press that is turned down also starts the 3 s.
  hint_guard_ = true;
  ld.StartTimer(kGuardTime, [this] { hint_guard_ = false; });
  port_common.last_coin_event = CoinEvent::kHint;

  if (!profile_state.Allows(Aid::kHint)) {
    interface.DialogShow("str_dialog_hnt_hardcore", kFieldCentre);
    return;
  }
  // Counted before the charge is checked, so a press on an uncharged button is in the figure too.
  engine.platform.bridge.SendAnalytics(
      "ClickHint", {{"hint_counter", std::to_string(++profile_state.hint_counter)}, {"infinity", "false"}});
  if (!hint_state) {
    interface.DialogShow("str_dialog_hnt_not_ready", kFieldCentre);
    return;
  }
  common_impl.PlayAudio(AudioChannel::kSfx, "audio/aud_teleport");

  const bool shown = room.GetCurrent().starts_with("ho_")                  ? ShowSceneHint()
                     : profile_state.currentprogress == ProgressType::kExp ? ShowExpeditionHint()
                                                                           : ShowWalkthroughHint();
  // Whatever the hint pointed at, the globe recharges for as long as it turns presses away.
  if (shown) interface.ButtonHintStartAnimReloadBegin();
}

bool HintSearch::ShowSceneHint() {
  // Asked first, so that a refusal neither fails the task nor counts towards the achievement.
  if (!port_common.CheckEnergy("hint")) return false;
  interface_impl.TaskHoWithoutHintFailed();
  if (IsStory(profile_state.currentprogress)) interface_impl.CountHintHoAchievement();

  if (const PlaceModule* place = room.CurrentModule(); place && place->clk_hint) {
    Invoke(place->clk_hint);
  } else {
    ld.NoteHide();
    interface.TaskPanelHoHintShow();
    interface.ItemPanelHoHintShow();
  }
  HintDispatch(*this).PlayUsedCycle();
  return true;
}

bool HintSearch::ShowExpeditionHint() {
  const std::string here = room.GetCurrent();
  const auto& found = profile_state.achievements;
  const HintEntry* miniature = FirstHiddenCollectible(common_impl, "miniature", found.miniature, here);
  const HintEntry* piece = FirstHiddenCollectible(common_impl, "puzzle", found.puzzle, here);
  // Miniatures lie in the room and pieces in its zones: what the player is looking at comes first.
  const bool room_in_front = scene[here].Input();
  // With a zone open and one of each still hidden here, the piece wins; the miniature is then
  // taken only if no piece is left.
  const HintEntry* row = miniature && (room_in_front || !piece) ? miniature : piece;
  // The energy is asked for last, so a location with nothing left to find does not reach that
  // check.
  if (!row || !port_common.CheckEnergy("hint")) return false;

  HintDispatch dispatch(*this);
  if (row->zz == here || (row->zz.empty() && room_in_front)) {
    dispatch.CheckHintType(*row);
  } else if (row->zz.empty()) {
    // The object lies in the room behind an open zone, which has to be closed first.
    common_impl.HintShowAnm(kZoneCloseButton);
  } else {
    dispatch.CheckRoomState(*row, here);
  }
  return true;
}

bool HintSearch::ShowWalkthroughHint() {
  std::string nearest = ld.SmartHint_GetNearestPrg();
  auto* master = modules.Find<SecretGameMaster>();
  if (master && profile_state.currentprogress == ProgressType::kSgm) {
    master->FailedWithoutHint();
    // The wider search starts from the location that the master room is showing.
    if (nearest.empty()) nearest = ld.SmartHint_GetNearestPrg_Full(master->GetCurrentRoom());
  }
  engine.log.Trace("prg_smart " + nearest);

  // Without a nearest step the whole walkthrough is tried in order, and the first unfinished step
  // with a row settles the answer, even when ShowStep refuses it.
  for (const std::string& step : nearest.empty() ? game.progress_names : std::vector{nearest}) {
    if (cmn.IsEventDone(step)) continue;
    if (std::optional<HintEntry> row = RowToShow(ld, step))
      return HintDispatch(*this).ShowStep(step, *std::move(row));
  }
  return false;
}

}  // namespace sb

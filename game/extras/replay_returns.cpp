/*
 * Ends replays started from the extras and keeps the record of a secret game run. go_back reads
 * which module was replayed, lets ForgetWin clear its win, and leaves through ReturnToExtras,
 * which marks the profile before switching to the menu level. The SecretGameRun functions hold no
 * state and work on the Progress they are given.
 */
#include "game/extras/replay_returns.h"

#include <algorithm>

#include "engine/base/log.h"
#include "game/core/step_names.h"
#include "game/extras/replay_lists.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kMenuLevel[] = "menu";
constexpr char kFromGame[] = "game";
constexpr char kBonusSuffix[] = "ext";

void ClearFailedAwards(Progress& sgm) {
  for (const char* flag : {"failed_without_hint", "failed_less_6min", "failed_less_12min"})
    sgm.common.extra.Set(flag, false);
}

}  // namespace

std::string ReplayReturns::rm2prg(const std::string& room) {
  return room.ends_with(kBonusSuffix) ? kBonusSuffix : "";
}

std::optional<std::string> ReplayReturns::ReplayFolder(const std::string& room) {
  // The name is checked against the replay lists before a folder is built from it, so
  // "ho_frostext" gives "levelext" and an unlisted name gives nothing.
  if (!IsReplayable(room)) return std::nullopt;
  return "level" + rm2prg(room);
}

void ReplayReturns::go_back(bool no_clear_progress, bool force) {
  // This is a reference into the profile, and ReturnToExtras empties that field, so the win has to
  // be forgotten before leaving.
  const std::string& replayed = profile_state.MOD_MASTERSCR_GOTO_ROOM;
  if (!no_clear_progress && !replayed.empty()) {
    ForgetWin(profile_state.Of(ProgressType::kScr), replayed,
              force || cmn.ActiveProgress().IsDone(WinStepOf(GetObjectName(replayed))));
  }
  ReturnToExtras();
}

void ReplayReturns::ForgetWin(Progress& replays, const std::string& module, bool force) {
  const std::string name = GetObjectName(module);
  if (!force && !replays.IsDone(WinStepOf(name))) return;
  // Writing through the key makes the win step if it was absent, while the opening step below is
  // changed only if it exists.
  replays.steps[WinStepOf(name)] = {};
  if (ProgressEntry* opened = replays.Find("opn_" + name)) opened->done = false;
}

void ReplayReturns::ReturnToExtras() {
  MarkReturnToExtras();
  common.LevelSwitch(kMenuLevel, kFromGame);
}

void ReplayReturns::MarkReturnToExtras() {
  profile_state.is_scr = true;
  profile_state.MOD_MASTERSCR_GOTO_ROOM.clear();
}

// Leaves the steps, the win flag and the map's room as they are; Reset is what clears those.
void SecretGameRun::Begin(Progress& sgm) {
  sgm.common.gamestart = true;
  sgm.common.extra.Set("cur_quest", kFirstQuest);
  sgm.common.extra.Set("cur_room", kStartRoom);
  sgm.common.time = 0;
  ClearFailedAwards(sgm);
}

void SecretGameRun::Reset(Progress& sgm) {
  sgm.common.gamestart = false;
  sgm.common.gamewin = false;
  ClearFailedAwards(sgm);
  sgm.common.extra.Set("cur_quest", kFirstQuest);
  sgm.common.time = 0;
  sgm.common.extra.Set("cur_room", kStartRoom);
  sgm.common.currentmaproom = kStartRoom;
  sgm.common.currentroom = kStartRoom;
  for (auto& [step, entry] : sgm.steps) {
    // Only steps named "get_" are undone, and their entries stay in the record.
    if (step.starts_with("get_")) entry.done = false;
  }
}

bool SecretGameRun::CanResume(const Progress& sgm) {
  const auto is_text = [&](const char* field) {
    // The kind is tested before the text is read, so a field that is missing or holds another kind
    // of value means that the run cannot be resumed.
    return sgm.common.extra[field].GetKind() == SavedValue::Kind::kText &&
           !sgm.common.extra[field].Text().empty();
  };
  return is_text("cur_room") && is_text("cur_quest");
}

std::string SecretGameRun::CurrentRoom(const Progress& sgm) { return sgm.common.extra["cur_room"].Text(); }

}  // namespace sb

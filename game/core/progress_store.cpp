/*
 * Marks steps started or done in the record of the active walkthrough and spreads the news of a
 * finished step. Queries and changes reach the record through `ActiveProgress`, so a change of the
 * active type redirects them all. `SetEventDone` marks the entry first, then sends the analytics,
 * subscribes the widget refreshes to the step's events and tells the task list. The handlers run
 * later, when the caller raises the step.
 */
#include "game/core/progress_store.h"

#include <fmt/core.h>

#include <algorithm>
#include <utility>

#include "engine/platform/phone_bridge.h"
#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "game/interface/inventory/int_complex_inv.h"
#include "game/interface/inventory/int_cube.h"

namespace sb {
namespace {

// The steps by which the analytics measure how far a player has come.
bool IsMilestone(const std::string& step) {
  const std::string kind = GetObjectPrefix(step);
  return kind == "win" || kind == "use" || kind == "opn";
}

}  // namespace

ProgressType ProgressStore::ActiveProgressType() const {
  return prg.current.value_or(profile_state.currentprogress);
}

Progress& ProgressStore::ActiveProgress() const { return profile_state.Of(ActiveProgressType()); }

ProgressEntry* ProgressStore::FindEntry(const std::string& step) const { return ActiveProgress().Find(step); }

ProgressEntry* ProgressStore::RequireEntry(const std::string& step) const {
  // The callers still have to test for null: the log entry does not stop them.
  ProgressEntry* entry = FindEntry(step);
  if (!entry) {
    engine.log.Trace("ERROR! You try to check unexist progress " + step + " in " +
                     ToString(ActiveProgressType()));
  }
  return entry;
}

bool ProgressStore::IsEventDone(const std::string& step) const {
  const ProgressEntry* entry = RequireEntry(step);
  return entry && entry->done;
}

bool ProgressStore::IsEventStart(const std::string& step) const {
  const ProgressEntry* entry = RequireEntry(step);
  return entry && entry->start;
}

void ProgressStore::SetSceneWon(const std::string& step) const {
  // `steps[step]` adds the entry if it is missing. `exchange` returns the old flag, so a repeated
  // call ends here and the task list is not told again.
  if (std::exchange(ActiveProgress().steps[step].done, true)) return;
  interface.ButtonTaskStepDone(step);
}

bool ProgressStore::IsEventUnderWay(const std::string& step) const {
  // Uses `FindEntry` and not `RequireEntry`, since a step without an entry is an ordinary answer
  // here and should not be logged.
  const ProgressEntry* entry = FindEntry(step);
  return entry && entry->start && !entry->done;
}

void ProgressStore::SetEventStart(const std::string& step) {
  if (ProgressEntry* entry = RequireEntry(step)) entry->start = true;
}

void ProgressStore::SetEventDone(const std::string& step) {
  ProgressEntry* entry = RequireEntry(step);
  // An unknown step stops here, before anything is reported or subscribed.
  if (!entry) return;
  entry->done = true;

  if (IsMilestone(step)) ReportStoryProgress(step);
  if (engine.config.IsPhone()) ReportStepToPhone(step);
  RefreshWidgetsAfter(step);
  // The event with the suffix "_end" gets the same refreshes, so the widgets also follow changes
  // made by its handlers.
  RefreshWidgetsAfter(step + "_end");
  interface.ButtonTaskStepDone(step);
  ld.SoundBackTheme(true);

  if (auto* cheater = modules.Find<CheatPanel>()) {
    if (cheater->IsLdCheater()) {
      cheater->AddInGameDoneOrder(step);
    } else {
      common.LogTrace("SetEventDone", step);
    }
  }
}

void ProgressStore::ReportStoryProgress(const std::string& step) const {
  const ProgressType type = ActiveProgressType();
  // The other walkthroughs have no progress figure in the analytics.
  if (type != ProgressType::kStd && type != ProgressType::kExt) return;
  const std::vector<std::string>& steps = game.progress_names;
  const auto found = std::ranges::find(steps, step);
  if (found == steps.end()) return;

  const auto milestones = std::ranges::count_if(steps, IsMilestone);
  // Progress is the step's place in the list, not a count of steps done. With get_a, use_b, opn_c,
  // win_d there are three milestones, and finishing opn_c gives 2 of 3, sent as "66.67 %". The `+
  // 1` counts the step itself. The caller passes only milestones, so once the step is found the
  // divisor is at least 1.
  const auto reached = std::count_if(steps.begin(), found + 1, IsMilestone);
  common.LogTrace(milestones);
  const std::string name = type == ProgressType::kStd ? "game_progress_main" : "game_progress_bonus";
  const double percent = 100.0 * static_cast<double>(reached) / static_cast<double>(milestones);
  engine.platform.bridge.SendAnalytics(name, {{name, fmt::format("{:.2f} %", percent)}});
}

void ProgressStore::ReportStepToPhone(const std::string& step) const {
  PhoneBridge& bridge = engine.platform.bridge;
  const std::string kind = GetObjectPrefix(step);
  if (kind == "opn") bridge.SendAnalytics("location_unlocked", {{"name", GetObjectName(step)}});
  if (kind == "get") bridge.SendAnalytics("item_taken", {{"name", GetObjectName(step)}});
  if (kind != "win") return;

  const std::string room_kind = GetObjectPrefix(room.GetCurrent());
  // A win is reported from rooms with the prefix "mg" or "rm", or with no prefix at all, which is
  // sent as the place "empty".
  if (room_kind != "mg" && room_kind != "rm" && !room_kind.empty()) return;
  const std::string place = room_kind.empty() ? "empty" : GetObjectName(room.GetCurrent());
  // Reading the flag also clears it, so one skip is not counted again for the next win.
  const bool skipped = std::exchange(port.skip_mg, false);
  bridge.SendAnalytics("minigame_completed",
                       {{"name", place + "|" + step}, {"skip", skipped ? "yes" : "no"}});
}

// Subscribed only now, so that they run after the handlers that bring the scene up to date.
void ProgressStore::RefreshWidgetsAfter(const std::string& event) const {
  // The modules are looked up when the event runs, not now, because a cube or close-up may open or
  // close in between.
  common.AddSubscriber(event, [this] { interface.CheckInvPlus(); });
  common.AddSubscriber(event, [this] {
    if (auto* cube = modules.Find<IntCube>()) cube->Load();
  });
  common.AddSubscriber(event, [this] {
    if (auto* close_up = modules.Find<IntComplexInv>()) close_up->StepDone();
  });
}

}  // namespace sb

/*
 * Moves the walkthrough forward or back by changing the step records of the current profile. Steps
 * done through Complete queue their subscribers, and RunQueue then lets the current room's
 * handlers react; a rollback in ProgressExecute and every JumpTo restart the chapter instead. Step
 * numbers count from 1 while the vector counts from 0, hence the i - 1 in the loops. The panel's
 * InsertFastExecuter flag changes what ProgressExecute and Here do, so the order in which it is
 * read and cleared matters.
 */
#include "game/devtools/cheater/progress_runner.h"

#include <algorithm>

#include "game/devtools/cheater/cheater.h"
#include "game/devtools/level_names.h"
#include "game/hubs.h"

namespace sb {
namespace {

constexpr char kRoomText[] = "txt_cheater_current_room";
constexpr char kZoneText[] = "txt_cheater_current_subroom";
constexpr char kZoneTimer[] = "tmr_cheater_subroom";
constexpr float kZoneTextDelay = 0.625f;

}  // namespace

void ProgressRunner::Init() {
  in_game_done_order_.clear();
  currentroom_ = room.GetCurrent();
}

const std::vector<std::string>& ProgressRunner::Names() const { return game.progress_names; }

// Points into the live profile, so writing through it changes the record; null means the step has
// none.
ProgressEntry* ProgressRunner::Entry(const std::string& step) const {
  return profile_state.Current().Find(step);
}

bool ProgressRunner::IsDone(const std::string& step) const {
  const ProgressEntry* entry = Entry(step);
  return entry && entry->done;
}

int ProgressRunner::ProgressFind() const {
  const std::vector<std::string>& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!IsDone(names[i])) return static_cast<int>(i) + 1;
  }
  // Past the end, so that a press on the last record but one rolls the last step back.
  return static_cast<int>(names.size()) + 1;
}

// A step without a record, or one already done, is passed over, so its subscribers are not queued
// twice. Nothing reacts until RunQueue.
void ProgressRunner::Complete(const std::string& step) {
  if (!Entry(step) || IsDone(step)) return;
  cmn.SetEventDone(step);
  cmn.AddSubscribersToQueue(step);
}

void ProgressRunner::RunQueue() {
  if (currentroom_.empty()) currentroom_ = room.GetCurrent();
  cmn.CallRoomEventHandlers(currentroom_);
}

// With (3, 5) steps 3 to 5 are completed; with (6, 3) steps 6, 5 and 4 are emptied and 3 stays.
// With (4, 3) there is nothing to change and only the queue runs.
void ProgressRunner::ProgressExecute(int first, int last) {
  const bool fast = panel_.InsertFastExecuter;
  // In fast mode the range shrinks to the one chosen step, which also rules out a rollback.
  if (fast) first = last;
  // A copy, so that the names stay valid whatever the handlers or the restart set off.
  const std::vector<std::string> names = Names();
  const int count = static_cast<int>(names.size());
  panel_.is_progress_executing_now = true;
  if (first <= last) {
    for (int i = std::max(first, 1); i <= std::min(last, count); ++i) Complete(names[i - 1]);
  } else if (first > last + 1) {
    // ProgressFind gives count + 1 when all is done, hence the upper clamp: with 10 steps, (11, 8)
    // empties 10 and 9. A last of 0 rolls everything back.
    for (int i = std::min(first, count); i >= last + 1; --i) {
      ProgressEntry* entry = Entry(names[i - 1]);
      if (!entry) continue;
      const bool was_done = entry->done;
      ld.LogTrace(was_done ? 1 : 2, names[i - 1], entry->done, entry->start);
      // The whole record: a scene's finds, a puzzle's board and its timers go with the flags.
      if (was_done) *entry = {};
    }
    RestartChapter();
  }
  RunQueue();
  panel_.is_progress_executing_now = false;
  if (fast) {
    panel_.lists.ToggleProgressList();
    // Raised again after the toggle, so fast mode outlasts the press whatever the calls above did
    // to the flag.
    panel_.InsertFastExecuter = true;
  }
}

void ProgressRunner::ProgressStep() {
  const std::vector<std::string> names = Names();
  const auto undone = std::ranges::find_if(names, [this](const std::string& step) { return !IsDone(step); });
  panel_.is_progress_executing_now = true;
  // Tutorial steps count here, unlike in NextStep.
  if (undone != names.end()) Complete(*undone);
  RunQueue();
  panel_.is_progress_executing_now = false;
}

void ProgressRunner::NextStep() {
  const std::vector<std::string>& names = Names();
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (!IsDone(names[i]) && !IsTutorial(names[i])) {
      const int index = static_cast<int>(i) + 1;
      return ProgressExecute(index, index);
    }
  }
}

void ProgressRunner::Undo() {
  const auto undo = [this](const std::string& step) {
    if (ProgressEntry* entry = Entry(step)) *entry = {};
    ld.LogTrace("set progress " + step + " done = 0");
  };
  // Takes the latest step still done. If c was done after b, the first undo empties c and leaves
  // it listed; the next one drops c and empties b. No chapter restart follows.
  while (!in_game_done_order_.empty()) {
    const std::string step = in_game_done_order_.back();
    if (IsTutorial(step) || !IsDone(step)) {
      in_game_done_order_.pop_back();
      continue;
    }
    return undo(step);  // It stays listed; the next undo finds it not done and passes it.
  }
  const std::vector<std::string>& names = Names();
  // With no usable entry in the list, the last done step in walkthrough order is taken.
  const auto last = std::find_if(names.rbegin(), names.rend(), [this](const std::string& step) {
    return IsDone(step) && !IsTutorial(step);
  });
  if (last != names.rend()) undo(*last);
}

bool ProgressRunner::TakesPlaceHere(const std::string& step, bool wide) const {
  const HintEntry* row = common_impl.FindHint(step);
  if (!row) return false;
  const std::string& zone = common.GetCurrentSubRoom();
  const std::string close_up = interface.GetCurrentComplexInv();
  // An open zone or close-up hides the room: only its own steps match. The empty checks keep a row
  // with an empty zz from matching a zone that isn't open.
  if (!zone.empty() || !close_up.empty())
    return (!zone.empty() && row->zz == zone) || (!close_up.empty() && row->zz == close_up);
  const std::string here = common.GetCurrentRoom();
  return row->room == here || (wide && row->zz == here);
}

std::optional<int> ProgressRunner::FindHere(bool done_one, bool wide) const {
  const std::vector<std::string>& names = Names();
  // Looks at the step after i and returns the number of the one before it: a match on the fourth
  // step gives 3. The first step is therefore never matched, and i + 1 < size() also holds up on
  // an empty list.
  for (std::size_t i = 0; i + 1 < names.size(); ++i) {
    const std::string& next = names[i + 1];
    const ProgressEntry* entry = Entry(next);
    if (IsTutorial(names[i]) || !entry || entry->done != done_one || !common_impl.FindHint(next)) continue;
    if (TakesPlaceHere(next, wide)) return static_cast<int>(i) + 1;
  }
  return std::nullopt;
}

void ProgressRunner::Here() {
  if (panel_.InsertFastExecuter) {
    panel_.InsertFastExecuter = false;
    // Goes back to just before the first done step that belongs here, so that it can be played
    // again.
    if (const std::optional<int> before = FindHere(/*done_one=*/true, /*wide=*/true)) JumpTo(*before);
    return;
  }
  if (const std::optional<int> before = FindHere(/*done_one=*/false, /*wide=*/false)) {
    const std::vector<std::string> names = Names();
    for (int k = 1; k <= *before; ++k) {
      // One step per call, so the queue runs after each and not once for the whole stretch.
      if (!IsTutorial(names[k - 1]) && !IsDone(names[k - 1])) ProgressExecute(k, k);
    }
  }
  common_impl.ButtonHint_Click(true);
}

void ProgressRunner::InsertFastExecuterFunc(const std::string& step) {
  const int first = ProgressFind();
  const std::vector<std::string>& names = Names();
  const auto found = std::ranges::find(names, step);
  // Cleared before ProgressExecute, which would otherwise run only the last step of the range.
  panel_.InsertFastExecuter = false;
  if (first > static_cast<int>(names.size()) || found == names.end()) return;
  // The zero-based index of the step equals the number of the step before it. For the eighth step
  // this is 7, so the eighth itself stays undone, and is rolled back if it was already passed.
  ProgressExecute(first, static_cast<int>(found - names.begin()));
}

// Sets the flags directly, with no events or subscribers, and leaves it to the restart to show the
// result. An index of 0 empties every done step.
void ProgressRunner::JumpTo(int index) {
  const std::vector<std::string>& names = Names();
  for (int i = 1; i <= static_cast<int>(names.size()); ++i) {
    ProgressEntry* entry = Entry(names[i - 1]);
    if (!entry) continue;
    if (i <= index && !entry->done) {
      entry->done = true;
      entry->start = true;
    } else if (i > index && entry->done) {
      *entry = {};
    }
  }
  RestartChapter();
}

void ProgressRunner::RestartChapter() {
  const std::string chapter = ChapterOf(profile_state.currentprogress);
  // If the level can't be started, this only logs; record changes made by the caller stay.
  if (!IsChapterLevel(chapter) || !modules.IsRegistered(LevelModulePath(chapter))) {
    ld.LogTrace("ERROR! cheater: no level " + chapter + " to start again");
    return;
  }
  common.LevelSwitch(chapter);
}

void ProgressRunner::UpdateRoom(const std::optional<std::string>& room_name) {
  if (room_name) currentroom_ = *room_name;
  scene[kRoomText].SetLiteralText(currentroom_);
  scene[kZoneText].SetLiteralText("");
}

void ProgressRunner::StartUpdateSubroom(const std::string& zone) {
  // Dropping the pending timer means that, when zones change quickly, only the last one's name is
  // written.
  ld.CancelTimer(kZoneTimer);
  ld.StartTimer(kZoneTimer, kZoneTextDelay, [this, zone] { scene[kZoneText].SetLiteralText(zone); });
}

}  // namespace sb

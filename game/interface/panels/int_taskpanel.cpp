/*
 * Runs the word list of a hidden-object scene. Show fills `tasks_`, which counts finds and decides
 * the win, and `lines_`, which holds what is displayed. CompleteTask counts a find at once and
 * starts its animation, whose end calls EndFind to redraw the line and check for the win. Hide
 * empties `tasks_` but keeps `lines_`, so a find that lands later still updates its line but can't
 * announce a win.
 */
#include "game/interface/panels/int_taskpanel.h"

#include <algorithm>
#include <utility>

#include "game/hubs.h"
#include "game/interface/panels/hint_targets.h"
#include "game/interface/panels/int_taskheader.h"

namespace sb {
namespace {

constexpr float kFlightTime = 0.5;

}  // namespace

void IntTaskpanel::Init(float layer) {
  Mount(layer, {.implementation = modules.Find<IntTaskheader>() ? "int_taskheader_taskpanel_impl" : ""});
  Listen<Command_TaskPanel_IncreaseZ>([this](const auto&) { Root().SetZ(Root().Z() + 1); });
  Listen<Command_TaskPanel_DecreaseZ>([this](const auto&) { Root().SetZ(Root().Z() - 1); });
}

void IntTaskpanel::Show(std::vector<TaskPanelEntry> list, bool with_header) {
  IntTaskpanelImpl& look = GetLook();
  // This show cuts a slide-out short, whose end would have brought the hidden lines back.
  if (IsEndPending(kHideEvent)) look.ResetTaskVisible();
  // Places come before the lines, since SetTask fits a word to the width of its place.
  look.SetPosTaskByRule(static_cast<int>(list.size()));
  look.ClearTasks();
  tasks_.clear();
  lines_.clear();
  for (TaskPanelEntry& entry : list) {
    // The name is copied here before the entry is moved away below. From then on the count is read
    // from the line.
    lines_.push_back({entry.name, entry.count, entry.marked});
    look.SetTask(static_cast<int>(lines_.size()), lines_.back());
    // An entry with a count of 0 is complete from the start, and doesn't hold up the win.
    tasks_.push_back({.entry = std::move(entry), .completed = lines_.back().count == 0});
  }
  already_hide_ = win_announced_ = false;
  BeginShow();
  if (with_header) {
    look.TaskHeaderShowAnim(kShowEvent);
  } else {
    look.ShowAnim(kShowEvent);
  }
}

void IntTaskpanel::Hide(bool with_header) {
  // Further hides are dropped until the next Show resets the flag.
  if (std::exchange(already_hide_, true)) return;
  tasks_.clear();
  BeginHide();
  if (with_header) {
    GetLook().TaskHeaderHideAnim(kHideEvent);
  } else {
    GetLook().HideAnim(kHideEvent);
  }
}

void IntTaskpanel::CompleteTask(const std::string& task_id, const std::string& object, bool no_anim) {
  if (const Obj found = scene[object]; found.Exists()) {
    found.SetInput(false);
    // While a level loads, the found object is removed at once.
    if (engine.IsLevelLoading()) found.Delete();
  }

  int remaining = 0;
  for (Task& task : tasks_) {
    if (task.entry.name != task_id || task.collected >= task.entry.count) continue;
    // With a count of 3 and one find so far, this makes two finds and leaves 1.
    remaining = task.entry.count - ++task.collected;
  }
  // A find of an unlisted task goes to the middle of the list, and changes no line.
  const int position = PositionOf(task_id).value_or(kLastTaskPosition);
  // Positions count from 1, the vector from 0.
  if (position != kLastTaskPosition) lines_[position - 1].count = remaining;

  // The remaining count sets apart several finds of one word in the air: with three to find at
  // position 2, the ids end in "2_2", "2_1" and "2_0".
  const std::string event_id = "complete_task_" + std::to_string(position) + "_" + std::to_string(remaining);
  ExpectEnd(event_id, [this, task_id] { EndFind(task_id); });
  // Brings the word list to the front if there is a header, so the find doesn't fly to a covered
  // list.
  Switch();
  GetLook().CompleteTaskAnim({object, position, remaining, no_anim}, event_id);
}

void IntTaskpanel::EndFind(const std::string& task_id) {
  // The line shows the count as of now, which may already include finds still in the air.
  if (const auto position = PositionOf(task_id)) GetLook().SetTask(*position, lines_[*position - 1]);
  for (Task& task : tasks_) {
    if (task.entry.name == task_id && task.collected == task.entry.count) task.completed = true;
  }
  // The check for empty is needed because all_of is true for an empty list, and a find landing
  // after a hide would announce a win.
  if (tasks_.empty() || !std::ranges::all_of(tasks_, &Task::completed)) return;
  // A scene with its own ending leaves the panel up, where another find may yet land.
  if (!std::exchange(win_announced_, true)) engine.bus.Send(Event_DialogHo_Show{});
}

void IntTaskpanel::SetTaskMark(const std::string& task_id, bool marked) {
  const auto position = PositionOf(task_id);
  if (!position) return;
  // Kept in the line too, so that a later SetTask paints the mark again.
  lines_[*position - 1].marked = marked;
  if (marked) {
    GetLook().MarkTaskAnim(*position);
  } else {
    GetLook().UnmarkTaskAnim(*position);
  }
}

// Each unfinished task offers its first group that can be hinted, and one offer is drawn at
// random. A task with many groups is therefore no likelier than a task with one. If there are no
// offers, the event is sent when some task had groups but none fit, and otherwise a trace is
// logged.
void IntTaskpanel::ShowHoHint() {
  if (tasks_.empty()) return;
  std::vector<std::vector<std::string>> candidates;
  bool any_group_failed = false;
  for (const Task& task : tasks_) {
    if (task.collected >= task.entry.count) continue;
    const HintGroups& groups = task.entry.hint;
    const auto group = std::ranges::find_if(groups, [this](const auto& g) { return IsHintable(scene, g); });
    if (group != groups.end()) {
      candidates.push_back(*group);
    } else if (!groups.empty()) {
      any_group_failed = true;
    }
  }

  if (!candidates.empty()) {
    Command_Effect_ShowHoHint request;
    for (const std::string& object :
         candidates[engine.random.Int(0, static_cast<int>(candidates.size()) - 1)]) {
      request.hint.push_back(HintTargetFor(scene, object));
    }
    engine.bus.Send(request);
  } else if (any_group_failed) {
    engine.bus.Send(Event_HoHint_NoObjects{"taskpanel"});
  } else {
    engine.log.Trace("Warning! No available tasks for interface.");
  }
}

void IntTaskpanel::ShowForTaskHeader(std::vector<TaskPanelEntry> list) { Show(std::move(list), true); }

void IntTaskpanel::HideForTaskHeader() { Hide(); }

void IntTaskpanel::Switch() {
  if (auto* header = modules.Find<IntTaskheader>()) header->MouseDown(HeaderTab::kTaskpanel);
}

void IntTaskpanel::StdFlyAnimation(const std::string& object, const std::string& target,
                                   const Callback& on_end, float shortening) {
  // `shortening` is taken off the 0.5 seconds: 0.2 leaves a flight of 0.3. It must stay below 0.5.
  scene.StartFlight({.kind = FlightKind::kSceneToTaskPanel,
                     .object = object,
                     .target = target,
                     .time = kFlightTime - shortening,
                     .on_arrival = on_end});
}

// Searches `lines_` rather than `tasks_`, so it still works after a hide. The first line of that
// name counts.
std::optional<int> IntTaskpanel::PositionOf(const std::string& task_id) const {
  const auto line = std::ranges::find(lines_, task_id, &TaskLine::name);
  if (line == lines_.end()) return std::nullopt;
  return static_cast<int>(line - lines_.begin()) + 1;
}

}  // namespace sb

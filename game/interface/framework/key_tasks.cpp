/*
 * Keeps one saved task for each progress type and mirrors it on the task button and in the toast.
 * Setting a task writes the profile, then the button, then asks for the toast; finishing one goes
 * the other way, because the toast may still need the saved task. `KeyUpdate` rebuilds the button
 * from the profile alone.
 */
#include "game/interface/framework/key_tasks.h"

#include "game/core/optional_modules.h"
#include "game/hubs.h"
#include "game/interface/dialogs/int_dialog_task.h"

namespace sb {
namespace {

constexpr char kNoTask[] = "none";
constexpr float kToastSoundFade = 0.5f;

// A type without an entry reads as "none", the value that a finished task leaves too, so one test
// covers both.
std::string SavedTask(const ProfileState& profile, ProgressType type) {
  const auto found = profile.task_current.find(type);
  return found == profile.task_current.end() ? kNoTask : found->second;
}

}  // namespace

void KeyTasks::ButtonTaskAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Button_Task, "assets/interface/int_button_task",
                            "int_button_task", layer);
}

void KeyTasks::DialogTaskAdd(float layer) {
  interface.CustomWidgetAdd(InterfaceWidget_Dialog_Task, "assets/interface/int_dialog_task",
                            IntDialogTask::kName, layer);
}

void KeyTasks::DialogTaskShow(const std::string& task, const std::string& state, Callback func_end) {
  const auto* cheat_panel = modules.Find<CheatPanel>();
  auto* toast = modules.Find<IntDialogTask>();
  // `func_end` is handed over only when the toast is really shown; after either early return it is
  // dropped.
  if (!toast || (cheat_panel && cheat_panel->is_progress_executing_now)) return;
  // A request while a goal is held closes it and shows nothing new; the new goal is on the task button.
  if (toast->show) return DialogTaskHide();
  ld.SoundSfx("reserved/aud_global_task");
  toast->Show(
      {task.empty() ? SavedTask(profile_state, cmn.ActiveProgressType()) : task, state, std::move(func_end)});
}

void KeyTasks::DialogTaskHide(bool force) {
  auto* toast = modules.Find<IntDialogTask>();
  // Without `force` a request that comes before the toast is fully shown is ignored.
  if (!toast || !(force || toast->IsFullyShown())) return;
  engine.audio.Stop("assets/audio/aud_task_window", kToastSoundFade);
  toast->Hide();
}

void KeyTasks::SetTask(const std::string& task) {
  profile_state.task_current[cmn.ActiveProgressType()] = task;
  interface.ButtonTaskUpdate(true, task);
  // During loading only the profile and the button change. `KeyTaskAdd` has no such test.
  if (!engine.IsLevelLoading()) DialogTaskShow(task, "new_task");
}

void KeyTasks::KeyTaskAdd(const std::string& task, Callback func_end) {
  profile_state.task_current[cmn.ActiveProgressType()] = task;
  interface.ButtonTaskUpdate(true, task);
  DialogTaskShow(task, "new_task", std::move(func_end));
}

void KeyTasks::KeyTaskDone(bool runtime) {
  // Must precede the reset below: "" makes the toast look up the saved task, which would by then
  // be "none".
  if (runtime) DialogTaskShow("", "done_task");
  interface.ButtonTaskUpdate(false, kNoTask);
  profile_state.task_current[cmn.ActiveProgressType()] = kNoTask;
}

void KeyTasks::KeyUpdate() {
  const std::string task = SavedTask(profile_state, cmn.ActiveProgressType());
  interface.ButtonTaskUpdate(task != kNoTask, task);
}

}  // namespace sb

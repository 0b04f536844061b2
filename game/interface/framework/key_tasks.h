#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// What the task toast shows: the header "str_dialog_task_header_<state>" over "str_dialog_task_<task>".
struct TaskToastRecord {
  std::string task;
  std::string state;
  Callback func_end;  // Runs when the toast has hidden.
};

// The player's current key task, kept in the profile for each progress type, and its toast.
class KeyTasks : public Service {
 public:
  using Service::Service;

  void ButtonTaskAdd(float layer);
  void DialogTaskAdd(float layer);

  // Shows the toast, or closes it when it is held. "" stands for the current task.
  void DialogTaskShow(const std::string& task = "", const std::string& state = "current_task",
                      Callback func_end = {});
  void DialogTaskHide(bool force = false);

  void SetTask(const std::string& task);
  void KeyTaskAdd(const std::string& task, Callback func_end = {});
  void KeyTaskDone(bool runtime = false);
  // Shows or hides the task button from the saved task.
  void KeyUpdate();
};

}  // namespace sb

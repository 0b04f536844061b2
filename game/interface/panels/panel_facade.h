#pragma once

#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// What the sparkle hint can point at: groups of scene objects that are shown together.
using HintGroups = std::vector<std::vector<std::string>>;

// One word of a hidden-object list.
struct TaskPanelEntry {
  std::string name;  // The task's key; once the list is shown, its id "tsk_<scene>_<task>".
  int count = 1;
  bool marked = false;  // An action in the scene must come first.
  HintGroups hint;
};

// One picture of a hidden-object list.
struct ItemPanelEntry {
  std::string name;  // "itm_<scene>_<item>"
  HintGroups hint;
};

// The facade of the hidden-object panels. It rebuilds a scene's list from the saved progress, counts
// the finds still missing and starts the scene's ending. A scene name of "" means the room on screen.
class PanelFacade : public Service {
 public:
  using Service::Service;

  static void TaskPanelTaskAdd(std::vector<TaskPanelEntry>& list, const std::string& task, int count,
                               bool marked, HintGroups hint);
  static std::string TaskPanelGetTaskId(const std::string& scene_name, const std::string& task);
  void TaskPanelShow(std::vector<TaskPanelEntry> list, const std::string& scene_name = "");
  void TaskPanelHide();
  void TaskPanelTaskComplete(const std::string& scene_name, const std::string& task, const std::string& object,
                             bool no_anim = false);
  void TaskPanelTaskMark(const std::string& scene_name, const std::string& task);
  void TaskPanelTaskUnmark(const std::string& scene_name, const std::string& task);
  void TaskPanelHoHintShow();
  void TaskPanelHideTextPanel(const std::string& scene_name);
  void TaskPanelShowTextPanel(const std::string& scene_name);
  void TaskPanelShowTaskLast(const TaskPanelEntry& task);
  void TaskPanelSetPosTaskByRule(int words);

  void ItemPanelItemAdd(std::vector<ItemPanelEntry>& list, const std::string& item, HintGroups hint = {});
  void ItemPanelShow(std::vector<ItemPanelEntry> list);
  void ItemPanelHide();
  void ItemPanelItemRemove(const std::string& picture);
  void ItemShowObject(const std::string& picture);
  void ItemPanelHoHintShow();
  void ItemPanelTryToComplete();

  void DialogHoShow(const std::string& scene_name = "");
  void PanelhopairAdd(float layer);
};

}  // namespace sb

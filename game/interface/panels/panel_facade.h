#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// What the sparkle hint can point at: groups of scene objects that are shown together, in order of
// preference. A group is available while all of its objects take input.
using HintGroups = std::vector<std::vector<std::string>>;

// How the item panel reads a picture's hint.
enum class HintForm {
  kGroups,
  kList,  // One group, available while its first or second object is. Those that take input are shown.
};

// A scene's own note on words that belong together. The panel only carries it.
struct TaskGroup {
  std::string group_name;
  Callback func_start;
  Callback func_end;
};

// One word of a hidden-object list.
struct TaskPanelEntry {
  std::string name;  // The task's key; once the list is shown, its id "tsk_<scene>_<task>".
  int count = 1;
  bool marked = false;  // An action in the scene must come first.
  HintGroups hint;
  std::optional<TaskGroup> group;
};

// One picture of a hidden-object list.
struct ItemPanelEntry {
  std::string name;  // "itm_<scene>_<item>"
  HintGroups hint;
  HintForm form = HintForm::kGroups;
};

// The facade of the hidden-object panels. It rebuilds a scene's list from the saved progress, counts
// the finds still missing and starts the scene's ending. A scene name of "" means the room on screen.
class PanelFacade : public Service {
 public:
  using Service::Service;

  static void TaskPanelTaskAdd(std::vector<TaskPanelEntry>& list, const std::string& task, int count,
                               bool marked, HintGroups hint, std::optional<TaskGroup> group = {});
  static std::string TaskPanelGetTaskId(const std::string& scene_name, const std::string& task);
  void TaskPanelShow(std::vector<TaskPanelEntry> list, const std::string& scene_name = "");
  void TaskPanelHide();
  void TaskPanelTaskComplete(const std::string& scene_name, const std::string& task,
                             const std::string& object, bool no_anim = false);
  void TaskPanelTaskMark(const std::string& scene_name, const std::string& task);
  void TaskPanelTaskUnmark(const std::string& scene_name, const std::string& task);
  void TaskPanelHoHintShow();
  // Puts "obj_<scene>_taskpanel" in the word list's place, and brings the list back.
  void TaskPanelHideTextPanel(const std::string& scene_name);
  void TaskPanelShowTextPanel(const std::string& scene_name);
  // Shows one word alone. Here `name` is its text id.
  void TaskPanelShowTaskLast(const TaskPanelEntry& task);
  void TaskPanelSetPosTaskByRule(int words);

  // Leaves out an item that was found already.
  void ItemPanelItemAdd(std::vector<ItemPanelEntry>& list, const std::string& item, HintGroups hint = {},
                        HintForm form = HintForm::kGroups);
  void ItemPanelShow(std::vector<ItemPanelEntry> list);
  void ItemPanelHide();
  void ItemPanelItemRemove(const std::string& picture);
  void ItemShowObject(const std::string& picture);
  void ItemPanelHoHintShow();
  void ItemPanelTryToComplete();

  void DialogHoShow(const std::string& scene_name = "");

  // The name of the room on screen without its prefix, or that of its open mini scene.
  std::string GetRoomSceneName() const;
  // The same, unless an open compound item holds a mini scene.
  std::string GetPictureSceneName() const;

 private:
  void SetSearchMode(bool searching);
  void TrackSearch(const std::string& scene_name);

  int task_countdown_ = 0;
  int item_countdown_ = 0;
};

}  // namespace sb

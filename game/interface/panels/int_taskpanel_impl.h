#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/interface/framework/widget.h"
#include "game/interface/panels/panel_swap.h"
#include "game/interface/panels/task_layout.h"

namespace sb {

inline constexpr char kTaskList[] = "obj_int_taskpanel";
// On from the last find of a list until no find is animating.
inline constexpr char kTaskCompletionLock[] = "TaskPanelTaskComplete";
// The line that shows one word alone. The list's own lines count from 1.
inline constexpr int kLastTaskPosition = 0;

inline std::string TaskSlot(int position) { return "obj_int_taskpanel_task_" + std::to_string(position); }
inline std::string TaskText(int position) { return "txt_int_taskpanel_task_" + std::to_string(position); }

// What one line shows.
struct TaskLine {
  std::string name;  // A text id.
  int count = 1;     // Still to find.
  bool marked = false;
};

// A found object on its way out of the scene.
struct TaskFind {
  std::string object;
  int position = 0;
  int remaining = 0;
  bool no_anim = false;
};

enum class FlyMode {
  kStandard,  // It dissolves where it lies.
  kStar,      // These two fly to its line, or to the scene's "obj_<scene>_<task>_end".
  kObject,
};

// How a scene's finds are animated.
struct HoOptions {
  FlyMode TASK_ANIM_FLY_MODE = FlyMode::kStandard;
  bool TASK_ANIM_TEXT_APPEAR = false;  // The word rises from the pointer.
};

// The look of the word list: where its lines stand, their colours, its slides and the animation of a find.
// Another look derives from this one, and keeps its name.
class IntTaskpanelImpl : public WidgetImpl {
 public:
  static constexpr char kName[] = "int_taskpanel_impl";

  using WidgetImpl::WidgetImpl;

  void Init() override;

  void ShowAnim(const std::string& event_id) override;
  void HideAnim(const std::string& event_id) override;
  // In place of the slide-in: brings out the side panel of the zone frame.
  void ShowMiniAnim();
  virtual void TaskHeaderShowAnim(const std::string& event_id) { ShowAnim(event_id); }
  virtual void TaskHeaderHideAnim(const std::string& event_id) { HideAnim(event_id); }

  // Lines.
  void SetPosTaskByRule(int count);
  void ClearTasks();
  void SetTask(int position, const TaskLine& line);
  // Appended to the text id of a completed line, until the next hide.
  void SetTaskDoneSpecial(const std::string& suffix) { done_suffix_ = suffix; }
  void MarkTaskAnim(int position);
  void UnmarkTaskAnim(int position);
  Color GetTaskColors() const { return normal_color_; }
  Color GetTaskMarkedColors() const { return marked_color_; }
  Color GetTaskCompletedColors() const { return completed_color_; }

  // One word alone, until the next hide. By default that is the word "mmm" of the scene on screen.
  void ShowTaskLast(const TaskLine& line);
  void ShowTask13(const std::string& text_id = "");
  bool IsShowTaskLast() const { return is_show_task_last_; }
  void ResetTaskVisible();

  // Puts "obj_<scene>_taskpanel" in the list's place, and brings the list back.
  void HideTextPanel(const std::string& scene_name);
  void ShowTextPanel(const std::string& scene_name);

  // Those of the scene on screen, kept until the level ends.
  void SetHoOptions(const HoOptions& options);
  HoOptions GetHoOptions() const;

  // Finds.
  void CompleteTaskAnim(const TaskFind& find, const std::string& event_id);
  void TaskAnimStandart(const std::string& object, const Callback& on_end);
  void TaskAnimFlyStar(const std::string& object, const std::string& target, const Callback& on_end);
  void TaskAnimFlyObj(const std::string& object, const std::string& target, const Callback& on_end);
  // Lets the word of line `key` rise from the pointer. For any other key the caller fills parameter 3 of the
  // text that this answers.
  Obj TaskAnimTextAppear(const std::string& key);
  void set_task_anim_count(int count = 0) { task_anim_count_ = count; }

 protected:
  virtual void PlayFind(const TaskFind& find, const Callback& on_end);
  // Slides the root out along `keys`, and undoes what the scene had changed.
  void SlideOut(Keys keys, const std::string& event_id);

  Color normal_color_{239 / 255.f, 208 / 255.f, 161 / 255.f};
  Color marked_color_{1, 82 / 255.f, 123 / 255.f};
  Color completed_color_{28 / 255.f, 92 / 255.f, 76 / 255.f};
  float shown_y_ = 693;
  float hidden_y_ = 823;

 private:
  static void Paint(const Obj& text, Color color);
  std::string WordsOf(const TaskLine& line) const;
  void FitLine(int position);
  void RetractSidePanel();

  std::vector<TaskPlace> places_;
  std::map<std::string, HoOptions> ho_options_;
  PanelSwap swap_;
  std::string done_suffix_;
  bool is_show_task_last_ = false;
  int task_anim_count_ = 0;
};

}  // namespace sb

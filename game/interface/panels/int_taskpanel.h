#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/interface/framework/widget.h"
#include "game/interface/panels/int_taskpanel_impl.h"
#include "game/interface/panels/panel_facade.h"

namespace sb {

// The word list of a hidden-object scene. It counts the finds of each word, answers the hint, and announces
// the win once the animation of the completing find has ended.
class IntTaskpanel : public PairedWidget<IntTaskpanelImpl> {
 public:
  static constexpr char kName[] = "int_taskpanel";

  using PairedWidget::PairedWidget;

  void Init(float layer) override;

  void Show(std::vector<TaskPanelEntry> list, bool with_header = false);
  void Hide(bool with_header = false);
  void CompleteTask(const std::string& task_id, const std::string& object, bool no_anim = false);
  void SetTaskMark(const std::string& task_id, bool marked);
  void ShowHoHint();

  // As a tab of the task header.
  void ShowForTaskHeader(std::vector<TaskPanelEntry> list);
  void HideForTaskHeader();
  void Switch();
  void StdFlyAnimation(const std::string& object, const std::string& target, const Callback& on_end,
                       float shortening = 0);

 private:
  struct Task {
    TaskPanelEntry entry;
    int collected = 0;
    bool completed = false;
  };

  // Counted from 1.
  std::optional<int> PositionOf(const std::string& task_id) const;
  void EndFind(const std::string& task_id);

  std::vector<Task> tasks_;      // Empty while hidden.
  std::vector<TaskLine> lines_;  // They outlast a hide, for the finds still in the air.
  bool already_hide_ = false;
  bool win_announced_ = false;
};

}  // namespace sb

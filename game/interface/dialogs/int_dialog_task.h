#pragma once

#include "game/interface/framework/key_tasks.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The toast that tells the chapter's current goal: it types the goal out, holds it, and closes.
class IntDialogTask : public Widget {
 public:
  static constexpr char kName[] = "int_dialog_task";
  static constexpr float SHOWED_TIME = 3;  // Of the typing, and again of the hold.
  static constexpr float POS_X = -550;

  using Widget::Widget;

  void Init(float layer) override;
  bool IsFullyShown() const { return show; }
  bool IsFullyHidden() const { return hide; }
  void Show(const TaskToastRecord& record);
  void Hide();

  // Both are false while it opens and types, and while it closes.
  bool show = false;
  bool hide = true;

 private:
  void Place();
  void Hold();
  void OnClosed();

  Callback func_end_;
  float goal_size_ = 0;
};

}  // namespace sb

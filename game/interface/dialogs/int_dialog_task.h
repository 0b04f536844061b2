#pragma once

#include <string>

#include "game/interface/framework/key_tasks.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The toast that tells the chapter's current goal: a header over the goal, which is typed out over
// SHOWED_TIME, held as long again, and closed. A press on the toast closes it early. Closing does not stop
// the typing: when that ends the toast counts as held again, though nothing of it is on screen, so the
// task button's next press closes rather than opens.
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

  Callback func_end_;  // Of the toast on screen, run once it has closed.
  float goal_size_ = 0;
};

}  // namespace sb

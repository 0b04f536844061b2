#pragma once

#include <optional>

#include "game/interface/framework/key_tasks.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The toast that tells the chapter's current goal: it types the goal out, holds it, and closes. It is up
// for at least as long as its goal takes to read. It never shares the screen with a tutorial box, which
// speaks of what the player is about to do: a goal that comes while a box is up waits for the box to
// close, and a box that comes while the toast is up sends the toast away, to come back whole afterwards.
class IntDialogTask : public Widget {
 public:
  static constexpr char kName[] = "int_dialog_task";
  static constexpr float SHOWED_TIME = 3;  // Of the typing, and the shortest hold.
  static constexpr float POS_X = -550;

  using Widget::Widget;

  void Init(float layer) override;
  bool IsFullyShown() const { return show; }
  bool IsFullyHidden() const { return hide; }
  void Show(const TaskToastRecord& record);
  void Hide();

  // Called by the tutorial box as it begins to show and once it has closed.
  void GiveWayToTip();
  void TipClosed();

  // Both are false while it opens and types, and while it closes.
  bool show = false;
  bool hide = true;

 private:
  void Place();
  void Hold();
  void OnClosed();
  bool IsTipUp() const;

  TaskToastRecord record_;
  std::optional<TaskToastRecord> waiting_;  // Held back by a tutorial box.
  Callback func_end_;
  bool closing_ = false;
  float goal_size_ = 0;
};

}  // namespace sb

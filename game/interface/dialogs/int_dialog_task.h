#pragma once

#include <optional>
#include <string>

#include "game/interface/framework/key_tasks.h"
#include "game/interface/framework/widget.h"

namespace sb {

// The toast that tells the chapter's current goal: it types the goal out, holds it, and closes. A new goal
// is read whole: the toast is up for at least as long as its goal takes to read, and once its goal is
// reached it goes, but not before it has typed out. It never shares the screen with a tutorial box, which
// speaks of what the player is about to do and so comes first, nor lies over a close-up (a zone or an
// item's), a hidden-object scene or a puzzle, whose top it would hide: a goal that comes while one is up
// waits for it to close, and one that opens while the toast is up sends the toast away. A toast sent away
// comes back whole afterwards if it was still typing or a box sent it away. A conversation sends it away
// too, and it comes back once the conversation is over; a goal that comes during one waits for its end. A
// goal the player asks for in a close-up, a scene or a puzzle shows at once, since it was asked for there.
// A press on the toast while it types shows the whole goal at once, and only a press on the whole goal
// closes it early.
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

  // Called as a tutorial box or a close-up begins to show, and once it has closed. A close-up, which the
  // player opens on the way to the goal, sends a toast that has typed out away for good, as it would come
  // back at every close otherwise; the goal stays on the task button.
  void GiveWay(bool come_back = true);
  void WayCleared();
  // A card comes up beside the toast, clear of it. A toast that has barely begun to type waits
  // for it and comes back whole; one the player is reading types on and stays for its time.
  void SaidBeside();
  // A conversation begins, or is over.
  void TalkBegins();
  void TalkEnded();
  // Gives way to a hidden-object scene or a puzzle being entered, or comes back as the player leaves one.
  void RoomEntered();
  // The goal's last step is done: its toast, shown or waiting, has nothing left to tell once it has been
  // read; one still typing, or sent away while it typed, finishes first.
  void GoalReached(const std::string& task);

  // Both are false while it opens and types, and while it closes.
  bool show = false;
  bool hide = true;

 private:
  void Place();
  void Pressed();
  void Hold();
  void OnClosed();
  bool IsTipUp() const;
  bool IsItemOpen() const;  // An item's close-up, opening, open or closing.
  bool IsOnBoard() const;
  bool IsCovered(const TaskToastRecord& record) const;

  TaskToastRecord record_;
  std::optional<TaskToastRecord> waiting_;  // Held back by a tutorial box.
  Callback func_end_;
  bool closing_ = false;
  bool cut_short_ = false;    // The waiting toast was sent away before it had typed out.
  bool talking_ = false;      // A conversation is on screen.
  double shown_at_ = 0;       // Game seconds: when the goal began to type.
  std::string reached_task_;  // Met before its toast had typed out.
  float goal_size_ = 0;
};

}  // namespace sb

#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/context.h"
#include "game/core/progress.h"

namespace sb {

class Cheater;

// The panel's walkthrough operations. Completing a step goes the game's own way (mark it done, queue its
// handlers, run the queue), so the scene changes as if the player had done it. Rolling back resets the
// steps' whole records and starts the chapter again, whose replay rebuilds the scene. Indices count from 1,
// as the lists show them.
class ProgressRunner : public Service {
 public:
  ProgressRunner(const Context& context, Cheater& panel) : Service(context), panel_(panel) {}

  void Init();

  // Runs every undone step from `first` to `last`, or, when `first` lies past `last` + 1, rolls back
  // every done step from `first` down to `last` + 1 and starts the chapter again.
  void ProgressExecute(int first, int last);
  // The first step that is not done, tutorials included; one past the last when all are.
  int ProgressFind() const;
  // Completes the first step that is not done, tutorials included.
  void ProgressStep();
  // Completes the first step that is neither done nor a tutorial's.
  void NextStep();
  // Undoes the last completed step: the last one that this level marked, else the walkthrough's.
  void Undo();
  // Delete: plays up to the first step that takes place here and asks for a hint; in fast-execute mode,
  // rolls back to the first done step that takes place here.
  void Here();
  void InsertFastExecuterFunc(const std::string& step);
  void AddInGameDoneOrder(const std::string& step) { in_game_done_order_.push_back(step); }
  void ClearInGameDoneOrder() { in_game_done_order_.clear(); }
  const std::vector<std::string>& InGameDoneOrder() const { return in_game_done_order_; }

  void UpdateRoom(const std::optional<std::string>& room);
  void StartUpdateSubroom(const std::string& zone);
  const std::string& CurrentRoom() const { return currentroom_; }

  // The chapter of the active progress type, started again from the record in memory.
  void RestartChapter();
  // Marks steps 1 to `index` done and started and resets every later one, then starts the chapter again.
  void JumpTo(int index);

  const std::vector<std::string>& Names() const;
  ProgressEntry* Entry(const std::string& step) const;
  bool IsDone(const std::string& step) const;
  static bool IsTutorial(const std::string& step) { return step.starts_with("tutorial_"); }
  // Whether the step's hint row puts it in the open zone or close-up, or with neither open, in the
  // current room; `wide` lets the row's zone stand for the room too.
  bool TakesPlaceHere(const std::string& step, bool wide = false) const;

 private:
  void Complete(const std::string& step);
  void RunQueue();
  std::optional<int> FindHere(bool done_one, bool wide) const;

  Cheater& panel_;
  std::string currentroom_;
  std::vector<std::string> in_game_done_order_;
};

}  // namespace sb

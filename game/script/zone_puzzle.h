#pragma once

#include <string>
#include <utility>

#include "game/core/saved_fields.h"
#include "game/script/section.h"

namespace sb {

// What the three kinds of puzzle inside a zone share: the step that finishes it, the steps that it waits
// for, and a board that is built once a level and saved in its step. A location makes one with
// `Host<MyPuzzle>(zone)`, then calls its `Define` where the step belongs in the zone's table.
class ZonePuzzle : public Service {
 public:
  virtual ~ZonePuzzle() = default;

  // The HUD's buttons, pressed while this puzzle's zone is open.
  virtual void Reset() {}
  virtual void Skip() {}

  const std::string& Word() const { return zone_.Word(); }
  const std::string& StepName() const { return step_; }
  bool IsWon() const;
  bool IsPlayable() const;  // Its prerequisites are done and it is not won.

 protected:
  ZonePuzzle(const steps::Section& zone, std::string step, steps::Names prerequisites);

  // Loads the board, draws it and binds the pieces. Runs at most once a level.
  virtual void Build() = 0;
  void BuildOnce();
  bool IsBuilt() const { return built_; }
  bool PrerequisitesDone() const;

  // The saved board if `is_valid` accepts it, else `start`.
  template <class Board, class Predicate>
  Board SavedBoard(Predicate is_valid, Board start = {}) const {
    return LoadBoard<Board>(SavedState(), is_valid, std::move(start));
  }
  template <class Board>
  void SaveBoard(const Board& board) const {
    SaveState(ToSaved(board));
  }
  void ForgetBoard() const { SaveState({}); }

  // Runs the puzzle's step, as the player's last move does.
  void Win() const;
  // "gfx_<zone>_<step>_zone": where the hint points while it has nothing better.
  std::string ClickPlace() const;
  // A press handler with the hand cursor.
  void OnPress(const std::string& object, Callback press) const;
  const steps::Section& Zone() const { return zone_; }

 private:
  SavedValue SavedState() const;
  void SaveState(SavedValue state) const;

  steps::Section zone_;
  std::string step_;
  steps::Names prerequisites_;
  bool built_ = false;
};

// A puzzle with the mini-game HUD, won by "win_<zone>" and built when its zone first opens.
class ZoneMiniGame : public ZonePuzzle {
 public:
  enum class Setting {
    kOverlay,  // On "obj_<zone>_win_<zone>_zoom", which a press on the click place opens.
    kInPlace,  // On the zone's own picture, with the HUD up whenever the zone is open.
  };

  // Registers the win. The HUD and the overlay are put away before the row's own `before`.
  void Define(steps::ClickRow win);
  // For the `logic` of every prerequisite; it waits for the last of them.
  steps::Effect Unlock();
  // For their `then`: the last one leads straight into the puzzle.
  steps::Act Enter();

  void Reset() final;
  void Skip() final;

 protected:
  ZoneMiniGame(const steps::Section& zone, steps::Names prerequisites, Setting setting);

  // Both start with the general lock taken, and release it or go on to `Win`, which releases it at its end.
  virtual void ResetBoard() = 0;
  virtual void SkipBoard() = 0;

 private:
  void ShowHudInPlace();
  void PutAway();

  Setting setting_;
};

// A puzzle played on the zone's picture without HUD buttons, finished by "clk_<zone>int". Its pieces hang
// under "obj_<zone>_interactive_root", which takes input from the build until the step is done.
class InteractivePuzzle : public ZonePuzzle {
 public:
  // Registers the step, with the puzzle's hint.
  void Define(steps::ClickRow completion);
  // For the `logic` of every prerequisite; it waits for the last of them. Expeditions have no puzzles.
  steps::Effect Unlock();
  // For a zone that also builds its puzzle when it opens.
  void BuildIfReady();

 protected:
  InteractivePuzzle(const steps::Section& zone, steps::Names prerequisites);

  // Points at the next piece to act on. Never called before `Build`.
  virtual void ShowHint() = 0;
  std::string Root() const;
};

}  // namespace sb

#pragma once

#include <concepts>
#include <string>
#include <utility>

#include "game/core/saved_fields.h"
#include "game/script/puzzle_rules.h"
#include "game/script/puzzle_tools.h"
#include "game/script/puzzle_view.h"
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

  template <class Board>
  void SaveBoard(const Board& board) const {
    SaveState(ToSaved(board));
  }

  // The general lock: false while it is taken already.
  bool TakeLock() const;
  void ReleaseLock() const;
  // Runs the puzzle's step, as the player's last move does.
  void Win() const;
  // "gfx_<zone>_<step>_zone": where the hint points while it has nothing better.
  std::string ClickPlace() const;
  // A press handler with the hand cursor.
  void OnPress(const std::string& object, Callback press) const;
  const steps::Section& Zone() const { return zone_; }

 private:
  void SaveState(SavedValue state) const;

  steps::Section zone_;
  std::string step_;
  steps::Names prerequisites_;
  bool built_ = false;
};

// What a puzzle with the mini-game HUD is besides its board: won by "win_<zone>" and built when its zone
// first opens. A puzzle derives from `ZoneMiniGame<Rules>` below.
class ZoneMiniGameBase : public ZonePuzzle {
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
  ZoneMiniGameBase(const steps::Section& zone, steps::Names prerequisites, Setting setting);

  // Both start with the general lock taken, and release it or go on to `Win`, which releases it at its end.
  virtual void ResetBoard() = 0;
  virtual void SkipBoard() = 0;
  // Whether the board stands at the answer, which is the win.
  virtual bool AtAnswer() const = 0;
  bool WonBySkip() const { return skip_won_; }
  // Whether a win by the skip is told to the achievements, as a win by a move is, before the win goes on.
  virtual bool ReportsSkippedWin() const { return true; }
  // The win, with the general lock taken, once a level: a second winning end of a move does nothing.
  void WinOnce();
  // From the winning end of a move on, the board takes no more moves.
  bool IsWinning() const { return winning_; }

 private:
  void ShowHudInPlace();
  void PutAway();
  // A board saved at the answer with the win not done, as a quit during the win leaves it.
  void WinIfAtAnswer();

  Setting setting_;
  bool skip_won_ = false;  // A skip leads straight to the win, which keeps the board that the player left.
  bool winning_ = false;
};

// What a puzzle played on the zone's picture without HUD buttons is besides its board: finished by
// "clk_<zone>int", with its pieces under "obj_<zone>_interactive_root", which takes input from the build
// until the step is done. The step asks no energy unless its row says so. A board left solved with the
// step not done (refused for want of energy, or the game quit while it ended) is ended as its zone next
// opens, since no piece may be left to move. A puzzle derives from `InteractivePuzzle<Rules>` below.
class InteractivePuzzleBase : public ZonePuzzle {
 public:
  // The step and the root where a chapter names them otherwise ("clk_<zone stem>intext").
  struct OwnNames {
    std::string step;
    std::string root;
  };

  // Registers the step, with the puzzle's hint.
  void Define(steps::ClickRow completion);
  // For the `logic` of every prerequisite; it waits for the last of them. Expeditions have no puzzles.
  steps::Effect Unlock();
  // For a zone that also builds its puzzle when it opens.
  void BuildIfReady();

 protected:
  InteractivePuzzleBase(const steps::Section& zone, steps::Names prerequisites);
  InteractivePuzzleBase(const steps::Section& zone, steps::Names prerequisites, OwnNames names);

  // Points at the next piece to act on. Never called before `Build`.
  virtual void ShowHint() = 0;
  // Whether the board stands at the answer.
  virtual bool AtAnswer() const = 0;
  // Ends a solved board: starts with the general lock taken, and releases it right before the step.
  virtual void Finish() = 0;
  const std::string& Root() const { return root_; }

 private:
  void EndIfSolved();

  std::string root_;
};

// The board of a zone's puzzle, played by the rules `Rules` (puzzle_rules.h) and drawn by the
// `PuzzleView` that the puzzle supplies. `Build` calls `LoadBoard` and shows the board; the puzzle turns
// the player's input into moves for `PlayMove`, and whatever the player holds on the way there stays in
// the puzzle or its view. Every move holds the general lock until `EndMove`.
template <PuzzleRules Rules, std::derived_from<ZonePuzzle> Kind>
class ZoneBoard : public Kind {
 protected:
  using Kind::Kind;

  virtual PuzzleView<Rules>& View() = 0;
  // Runs when the view has shown a move, a refusal, a reset or a skip, with the lock still taken.
  virtual void EndMove() = 0;

  // One move of the player's: dropped while the lock is held, else refused or taken by the rules, and
  // animated by the view, whose end ends the move.
  void PlayMove(const typename Rules::Move& move) {
    if (this->TakeLock()) PlayMoveLocked(move);
  }
  // The same for a move whose lock its press took already, as a drag's is taken when it begins.
  void PlayMoveLocked(const typename Rules::Move& move) {
    ApplyAndShow(board_, View(), move, [this] { EndMove(); });
  }
  // Brings the view from the board to another that no move led to, as a reset and a skip do.
  void LayOut(typename Rules::Board board) {
    ReplaceAndShow(board_, View(), std::move(board), [this] { EndMove(); });
  }

  // The saved board, or the default one; a damaged save is logged and forgotten.
  void LoadBoard() { board_ = LoadPuzzleBoard<Rules>(*this, this->StepName()); }
  void SaveBoard() const { ZonePuzzle::SaveBoard(board_); }
  bool IsSolved() const { return Rules::IsSolved(board_); }

  typename Rules::Board board_ = DefaultBoard<Rules>();
};

// A puzzle with the mini-game HUD. A reset and a skip lay out the default and the solved board through
// the view; a skip's win is told to the achievements as a skipped game, which still counts, and saves no
// board. Every end of a move saves the board, the winning one too, before the win begins, as a full-screen
// game's does: a quit between the last move and the end of the win then wins as the zone next opens. A
// solved board goes on to the win with the lock still taken; any other releases it.
template <PuzzleRules Rules>
class ZoneMiniGame : public ZoneBoard<Rules, ZoneMiniGameBase> {
 protected:
  using ZoneBoard<Rules, ZoneMiniGameBase>::ZoneBoard;

  // A skipped game keeps the board that the player left.
  void SaveBoard() const {
    if (!this->WonBySkip()) ZoneBoard<Rules, ZoneMiniGameBase>::SaveBoard();
  }
  bool AtAnswer() const override { return this->IsSolved(); }

  void EndMove() override {
    this->SaveBoard();
    if (this->IsSolved()) return this->WinOnce();
    this->ReleaseLock();
  }

 private:
  void ResetBoard() final { this->LayOut(DefaultBoard<Rules>()); }
  void SkipBoard() final { this->LayOut(SolvedBoard<Rules>()); }
};

// A puzzle without HUD buttons. A move's end saves the board, and then releases the lock or, on a solved
// board, goes on to `Finish`.
template <PuzzleRules Rules>
class InteractivePuzzle : public ZoneBoard<Rules, InteractivePuzzleBase> {
 protected:
  using ZoneBoard<Rules, InteractivePuzzleBase>::ZoneBoard;

  // By default the step follows at once.
  void Finish() override {
    this->ReleaseLock();
    this->Win();
  }
  bool AtAnswer() const final { return this->IsSolved(); }

  void EndMove() override {
    this->SaveBoard();
    if (this->IsSolved() && this->IsPlayable()) return Finish();
    this->ReleaseLock();
  }
};

}  // namespace sb

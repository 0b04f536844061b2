#pragma once

#include <string>
#include <utility>

#include "game/core/names.h"
#include "game/core/saved_fields.h"
#include "game/core/step_names.h"
#include "game/places/place_module.h"
#include "game/script/puzzle_rules.h"
#include "game/script/puzzle_tools.h"
#include "game/script/puzzle_view.h"
#include "game/script/section.h"

namespace sb {

// A puzzle that fills the screen as a place of its own, "mg_<name>", won by the step "win_<name>". This is
// the controller that all of them share: the HUD and the music, the move cycle, reset, skip and the win.
// A game derives from `MiniGame<Rules>` below, which adds the board.
//
// A move takes the general lock (`BeginMove`), changes the board, animates, and then calls `EndMove`, which
// saves the board, the winning one too. The lock stays taken from a winning move to the end of the win, and
// a win runs once in a level.
class MiniGameRoom : public PlaceModule {
 public:
  using PlaceModule::PlaceModule;

  void PreOpen() override;
  void Open() override;
  void Close() override;
  void Reset() override;
  void Skip() override;
  bool TakesInventoryPlace() const override { return IsPlayable() && !won_; }

  // Starts the win sequence, whatever the board. It is also the action "Win".
  void Win();

 protected:
  struct Setup {
    std::string owner;  // The location that it is entered from, without "rm_".
    std::string ambience;
    steps::Names prerequisites;  // Its own steps that come before the board can be played.
    steps::Effects end;          // What the win leaves behind, as in a step's row.
    steps::Names enables;
    steps::Effects logic;
    // What its code outside the rows changes of its owner's look, such as a door that the win swings open
    // there: named for the content check, which looks for them in the owner's scene.
    References owner_pictures;
    // What its chapter's frame has the steps played inside it end with. Its own win ends without a word:
    // the won board and the way back say it.
    steps::AfterRemarks endings;
  };

  // The first call of `Init`. Registers the win, and answers the table for the game's own steps.
  steps::Section Define(Setup setup);

  // Binds the pieces and shows the board at once. Runs at the first entry of a level.
  virtual void Build() = 0;
  // Plays between the HUD's leaving and the win step. By default a short pause.
  virtual void Celebrate(Callback done);
  // The last thing that a win does in the story: a game takes its rewards here.
  virtual void AfterWin() {}

  // False while something else holds the lock; the move is then dropped.
  bool BeginMove();
  // Saves the board, then wins on a solved one or releases the lock.
  virtual void EndMove();
  // What a winning move's end goes on to, with the board saved and the lock taken: by default the win, at
  // once. A game whose win waits for something the move set going starts that here.
  virtual void FollowWinningMove() { Win(); }

  // Its name without "mg_".
  std::string Word() const;
  // The gate into it in its owner's room, "gmg_<owner>_<name>", once `Define` has named the owner.
  std::string OwnersGate() const { return MiniGameGateOf(setup_.owner, Word()); }
  // Its owner, "rm_<owner>", once `Define` has named it: a row that changes the owner's pictures names them
  // as `InPlace(Owner(), ...)`.
  std::string Owner() const { return "rm_" + setup_.owner; }
  bool IsWon() const;
  bool IsPlayable() const;  // Its prerequisites are done and it is not won.
  void ShowHud();
  // One of "aud_clk_rotate1_<place>" to "aud_clk_rotate3_<place>".
  void PlayTurnSound();

  virtual void LoadBoard() = 0;
  virtual void SaveBoard() = 0;
  // Lay out the default or the solved board through the view, with the lock taken, and end the move.
  virtual void ShowReset() = 0;
  virtual void ShowSkip() = 0;
  virtual bool IsSolved() const = 0;
  std::string WinStep() const { return WinStepOf(Word()); }

 private:
  void WinEnd();
  void LeaveReplay();

  Setup setup_;
  bool built_ = false;
  bool won_ = false;  // In this level: the win has begun.
};

// A mini-game with its board, played by the rules `Rules` (puzzle_rules.h) and drawn by a `PuzzleView`
// that the game supplies. The game turns the player's input into moves and hands them to `PlayMove`; what
// the player holds or hovers on the way there stays in the game or its view.
template <PuzzleRules Rules>
class MiniGame : public MiniGameRoom {
 public:
  using MiniGameRoom::MiniGameRoom;

 protected:
  virtual PuzzleView<Rules>& View() = 0;

  // One move of the player's: dropped while the lock is held, else refused or taken by the rules, and
  // animated by the view, whose end ends the move.
  void PlayMove(const typename Rules::Move& move) {
    if (BeginMove()) PlayMoveLocked(move);
  }
  // The same for a move whose lock its press took already, as a drag's is taken when it begins.
  void PlayMoveLocked(const typename Rules::Move& move) {
    ApplyAndShow(board_, View(), move, [this] { EndMove(); });
  }

  void LoadBoard() final {
    board_ = LoadPuzzleBoard<Rules>(*this, WinStep());
    // A game won whatever its board, by the action "Win", or saved before its winning board was kept, must
    // look won.
    if (IsWon() && !IsSolved()) board_ = SolvedBoard<Rules>();
  }
  void SaveBoard() final { WritePuzzleState(*this, WinStep(), ToSaved(board_)); }
  void ShowReset() final {
    ReplaceAndShow(board_, View(), DefaultBoard<Rules>(), [this] { EndMove(); });
  }
  void ShowSkip() override {
    ReplaceAndShow(board_, View(), SolvedBoard<Rules>(), [this] { EndMove(); });
  }
  bool IsSolved() const final { return Rules::IsSolved(board_); }

  typename Rules::Board board_ = DefaultBoard<Rules>();
};

}  // namespace sb

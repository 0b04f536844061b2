#pragma once

#include <string>
#include <utility>

#include "game/core/saved_fields.h"
#include "game/core/step_names.h"
#include "game/places/place_module.h"
#include "game/script/puzzle_tools.h"
#include "game/script/section.h"

namespace sb {

// A puzzle that fills the screen as a place of its own, "mg_<name>", won by the step "win_<name>". This is
// the controller that all of them share: the HUD and the music, the move cycle, reset, skip and the win.
// A game derives from `MiniGame<Rules>` below, which adds the board.
//
// A move takes the general lock (`BeginMove`), changes the board, animates, and then calls `EndMove`.
class MiniGameRoom : public PlaceModule {
 public:
  using PlaceModule::PlaceModule;

  void PreOpen() override;
  void Open() override;
  void Close() override;
  void Reset() override;
  void Skip() override;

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
  };

  // The first call of `Init`. Registers the win, and answers the table for the game's own steps.
  steps::Section Define(Setup setup);

  // Binds the pieces and shows the board at once. Runs at the first entry of a level.
  virtual void Build() = 0;
  // Brings the pieces to the board that a reset or a skip has laid out, and ends the move.
  virtual void Redraw() = 0;
  // For a reset that has nothing to undo.
  virtual void ShowIdleReset() { Redraw(); }
  // Plays between the HUD's leaving and the win step. By default a short pause.
  virtual void Celebrate(Callback done);
  // The last thing that a win does in the story: a game takes its rewards here.
  virtual void AfterWin() {}

  // False while something else holds the lock; the move is then dropped.
  bool BeginMove();
  // Wins on a solved board; otherwise saves it and releases the lock.
  void EndMove();

  // Its name without "mg_".
  std::string Word() const;
  bool IsWon() const;
  bool IsPlayable() const;  // Its prerequisites are done and it is not won.
  void ShowHud();
  // One of "aud_clk_rotate1_<place>" to "aud_clk_rotate3_<place>".
  void PlayTurnSound();

  virtual void LoadBoard() = 0;
  virtual void SaveBoard() = 0;
  virtual void LayOutDefault() = 0;
  virtual void LayOutSolved() = 0;
  virtual bool IsDefault() const = 0;
  virtual bool IsSolved() const = 0;
  std::string WinStep() const { return WinStepOf(Word()); }

 private:
  void WinEnd();

  Setup setup_;
  bool built_ = false;
  bool winning_ = false;
};

// A mini-game with its board. `Rules` is the pure model:
//
//   struct Rules {
//     using Board = ...;  // Comparable, with a saved form.
//     static constexpr Board kDefault = ..., kSolved = ...;
//     static bool IsValid(const Board&);
//     static bool IsSolved(const Board&);
//   };
template <class Rules>
class MiniGame : public MiniGameRoom {
 public:
  using MiniGameRoom::MiniGameRoom;

 protected:
  void LoadBoard() final {
    board_ = sb::LoadBoard(ReadPuzzleState(*this, WinStep()), Rules::IsValid, Rules::kDefault);
    // The winning move is not saved, but a won game must look won.
    if (IsWon() && !IsSolved()) LayOutSolved();
  }
  void SaveBoard() final { WritePuzzleState(*this, WinStep(), ToSaved(board_)); }
  void LayOutDefault() override { board_ = Rules::kDefault; }
  void LayOutSolved() override { board_ = Rules::kSolved; }
  bool IsDefault() const final { return board_ == Rules::kDefault; }
  bool IsSolved() const final { return Rules::IsSolved(board_); }

  typename Rules::Board board_ = Rules::kDefault;
};

}  // namespace sb

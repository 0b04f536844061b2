#pragma once

#include <string>
#include <vector>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/level/mg_parrot3/cup_rules.h"

namespace sb {

// The parrot's cup game at the hotel's reception: a cup is lifted to show the ball, the cups are shuffled,
// and the player lifts the one that hides it, three stages in a row. The stages passed are the board; where
// the ball lies is the game's own, and it lies under the middle cup at every first entry of a level. The
// screws and a lollipop wait behind the cups once the bird is beaten. It is its own view.
class Parrot : public MiniGame<CupRules>, PuzzleView<CupRules> {
 public:
  static constexpr char kName[] = "mg_parrot3";
  static inline const PlaceFacts kFacts = {.exits = {{"reception3"}}};
  using MiniGame::MiniGame;

  void Init() override;

 private:
  void Build() override;
  void Celebrate(Callback done) override;
  void ShowSkip() override;
  void AfterWin() override;

  PuzzleView<CupRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;

  void Lift(int cup);
  // Plays a clip of the cups, their shades with them.
  void PlayCups(const std::string& clip, Callback done, const std::string& sound);
  // Shows where the ball lies, then plays the swaps of a new draw; `done` after the last.
  void Shuffle(Callback done);
  void PlaySwaps(std::vector<CupRules::Swap> swaps, Callback done);
  void PlaceBall();
  void ShowLights(const Board& board, bool fade);

  int ball_ = 2;
  bool skipped_ = false;  // In this level: the rounds were passed by the skip button, not won.
};

}  // namespace sb

#pragma once

#include <string>
#include <vector>

#include "game/core/place_facts.h"
#include "game/script/mini_game.h"
#include "levels/levelext/mg_ancientriddleext/balance_rules.h"

namespace sb {

// The riddle on the mayor's mantelpiece: a brass balance ring with four cat figures on its pans, around a
// round maze with a ball in it. Two figures pressed one after the other change pans; the ring tilts by the
// weights and the maze turns with it, and where a ring's opening comes under the ball it drops inwards.
// Solved, the maze opens on the pointer and the first ancient plate, and the second of them taken pulls
// the lever that sends the player back to the office. It is its own view.
class AncientRiddleExt : public MiniGame<BalanceRules>, PuzzleView<BalanceRules> {
 public:
  static constexpr char kName[] = "mg_ancientriddleext";
  static inline const PlaceFacts kFacts = {.exits = {{"mayorsofficeext"}}};
  using MiniGame::MiniGame;

  void Init() override;
  // Lets go of a figure that is selected; for a press beside the board.
  void ResetSelect();

 private:
  void Build() override;
  void Celebrate(Callback done) override;
  void ShowSkip() override;

  PuzzleView<BalanceRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;

  void Press(int figure);
  void ShowLights();
  void PlaceFigures(const Board& board);
  void TurnTo(const Board& board, Callback done);
  float BallY(const Board& board) const;

  std::vector<int> selected_;  // Figures, by number: a pan is looked up only when they change places.
  std::vector<Vec2> pans_;     // Where each pan holds its figure, in the figure list.
  float ball_top_ = 0;
};

}  // namespace sb

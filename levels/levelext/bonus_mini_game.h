#pragma once

#include "game/script/mini_game.h"

namespace sb {

// A mini-game of the bonus chapter. Every end of a move saves the board, the winning one too, before the
// win begins: quitting between the last move and the end of the win then wins on the next entry.
template <PuzzleRules Rules>
class BonusMiniGame : public MiniGame<Rules> {
 public:
  using MiniGame<Rules>::MiniGame;

 protected:
  void EndMove() override {
    this->SaveBoard();
    MiniGame<Rules>::EndMove();
  }
};

}  // namespace sb

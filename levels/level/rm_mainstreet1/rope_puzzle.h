#pragma once

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_mainstreet1/tangle.h"

namespace sb {

// The drain grating's mini-game: the player drags the knots of a `Tangle` on the zone's overlay, where
// ropes that still cross are red. The general lock is held from a knot's press to its drop. It is its own
// view, and the knot on the pointer is drawn where it hangs without being part of the board.
class RopePuzzle : public ZoneMiniGame<TangleRules>, PuzzleView<TangleRules> {
 public:
  explicit RopePuzzle(const steps::Section& zone);

 private:
  void Build() override;
  PuzzleView<TangleRules>& View() override { return *this; }
  void Show(const Tangle& board) override { Draw(board); }
  void ShowBoard(const Tangle& from, const Tangle& to, Callback done) override;

  void BindKnot(int knot);
  void Follow(int knot);
  void Drop(int knot);
  void Draw(const Tangle& tangle) const;
  Vec2 PointerOnBoard() const;

  float rope_length_ = 1;  // The width of the rope's picture, which a rope is stretched from.
};

}  // namespace sb

#pragma once

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_mainstreet1/tangle.h"

namespace sb {

// The drain grating's mini-game: the player drags the knots of a `Tangle` on the zone's overlay, where
// ropes that still cross are red. The general lock is held from a knot's press to its drop.
class RopePuzzle : public ZoneMiniGame {
 public:
  explicit RopePuzzle(const steps::Section& zone);

 private:
  void Build() override;
  void ResetBoard() override;
  void SkipBoard() override;

  void BuildKnot(int knot);
  void Follow(int knot);
  void Drop(int knot);
  void Draw() const;
  Vec2 PointerOnBoard() const;

  Tangle tangle_;
};

}  // namespace sb

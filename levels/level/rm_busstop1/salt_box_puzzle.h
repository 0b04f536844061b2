#pragma once

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_busstop1/salt_box_board.h"
#include "levels/level/rm_busstop1/salt_box_view.h"

namespace sb {

// Plays the salt box's lock on the zone's own picture, once the chain is cut. The general lock is held from
// each press to the end of its show.
class SaltBoxPuzzle : public ZoneMiniGame<SaltBoxRules> {
 public:
  explicit SaltBoxPuzzle(const steps::Section& zone);

  // After the win, a skipped one too: the solved board is kept.
  void Save() const { ZonePuzzle::SaveBoard(board_); }

 private:
  void Build() override;
  PuzzleView<SaltBoxRules>& View() override { return view_; }
  void EndMove() override;

  SaltBoxView view_;
};

}  // namespace sb

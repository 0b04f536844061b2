#pragma once

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_busstop1/salt_box_board.h"
#include "levels/level/rm_busstop1/salt_box_view.h"

namespace sb {

// Plays the salt box's lock on the zone's own picture, once the chain is cut. The general lock is held from
// each press to the end of its show.
class SaltBoxPuzzle : public ZoneMiniGame {
 public:
  explicit SaltBoxPuzzle(const steps::Section& zone);

  void Save() const { SaveBoard(board_); }

 private:
  void Build() override;
  void ResetBoard() override;
  void SkipBoard() override;

  void Press(int point);
  void Replace(const SaltBoxBoard& board);
  void EndMove();

  SaltBoxBoard board_;
  SaltBoxView view_;
};

}  // namespace sb

/*
 * Draws the loaded board, then wires each stud to play its point and to light up under the
 * pointer.
 */
#include "levels/level/rm_busstop1/salt_box_puzzle.h"

#include "game/hubs.h"

namespace sb {

SaltBoxPuzzle::SaltBoxPuzzle(const steps::Section& zone)
    : ZoneMiniGame(zone, {"use_boltcutter"}, Setting::kInPlace), view_(zone.GetStage()) {}

void SaltBoxPuzzle::Build() {
  LoadBoard();
  view_.Show(board_);
  for (int point = 1; point <= SaltBoxBoard::kPoints; ++point) {
    const auto hover = [this, point](bool inside) {
      ld.ShCur(inside ? CURSOR_GET : CURSOR_DEFAULT);
      // The marker's point is looked up at each event, so it stays lit when the pointer leaves.
      view_.Light(point, inside || point == board_.point);
    };
    scene[SaltBoxView::Stud(point)]
        .On(Event::kPress, [this, point] { PlayMove(point); })
        .On(Event::kEnter, [hover] { hover(true); })
        .On(Event::kLeave, [hover] { hover(false); });
  }
}

void SaltBoxPuzzle::EndMove() {
  // ShowMove only puts out the point it leaves.
  if (!IsSolved()) view_.Light(board_.point, true);
  ZoneMiniGame::EndMove();
}

}  // namespace sb

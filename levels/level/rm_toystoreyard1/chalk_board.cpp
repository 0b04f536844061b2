#include "levels/level/rm_toystoreyard1/chalk_board.h"

namespace sb {

ChalkBoard ChalkBoard::Solved() {
  ChalkBoard board;
  board.Place(kWinningCell);
  return board;
}

bool ChalkBoard::Place(int cell) {
  if (!IsEmpty(cell)) return false;
  cells[cell - 1] = flag;
  return true;
}

}  // namespace sb

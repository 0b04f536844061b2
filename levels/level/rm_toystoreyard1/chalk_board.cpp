/*
 * Plays one move on a copy of the board, which comes back either won or reset to the start.
 */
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

std::optional<ChalkBoard> ChalkRules::Apply(const Board& board, Move cell) {
  // Must precede Place, which indexes cells[cell - 1] unchecked: cell 0 would reach outside the
  // array.
  if (cell < 1 || cell > ChalkBoard::kCells) return std::nullopt;
  Board placed = board;
  if (!placed.Place(cell)) return std::nullopt;
  return placed.IsSolved() ? placed : Default();
}

}  // namespace sb

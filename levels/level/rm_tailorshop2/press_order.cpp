/*
 * Compares presses with the one right order; a board is valid while it is a beginning of that
 * order.
 */
#include "levels/level/rm_tailorshop2/press_order.h"

#include <algorithm>

namespace sb {

bool PressOrderRules::IsValid(const Board& board) {
  // The size is tested first, or the comparison could run past the answer's end.
  return board.size() <= kAnswer.size() && std::equal(board.begin(), board.end(), kAnswer.begin());
}

std::optional<PressOrderRules::Board> PressOrderRules::Apply(const Board& board, Move button) {
  if (button < 1 || button > kButtons || IsDown(board, button) || !IsValid(board)) return std::nullopt;
  Board pressed = board;
  pressed.push_back(button);
  // {3} and 1 give {3, 1}; {3} and 4 give an empty board.
  return IsValid(pressed) ? pressed : Default();
}

std::optional<int> PressOrderRules::Next(const Board& board) {
  if (!IsValid(board) || board.size() == kAnswer.size()) return std::nullopt;
  return kAnswer.at(board.size());
}

bool PressOrderRules::IsDown(const Board& board, int button) {
  return std::ranges::find(board, button) != board.end();
}

}  // namespace sb

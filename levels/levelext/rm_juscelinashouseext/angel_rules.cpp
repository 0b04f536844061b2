/*
 * Checks boards and works out presses on a copy, leaving the caller's board unchanged.
 */
#include "levels/levelext/rm_juscelinashouseext/angel_rules.h"

#include <algorithm>

namespace sb {

bool AngelRules::IsValid(const Board& board) {
  return std::ranges::all_of(board, [](int position) { return position >= -1 && position <= 1; });
}

// Part 6 gives nullopt; a part at 1 wraps to -1.
std::optional<AngelRules::Board> AngelRules::Apply(const Board& board, Move part) {
  if (part < 0 || part >= kParts) return std::nullopt;
  Board next = board;
  next[part] = NextPosition(board[part]);
  return next;
}

}  // namespace sb

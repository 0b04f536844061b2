/*
 * Judges and applies moves on a board passed in by the caller, and keeps no state of its own.
 */
#include "levels/levelext/rm_tailorshouseext/fireflies_rules.h"

#include <algorithm>

namespace sb {

bool FirefliesRules::IsValid(const Board& board) {
  return std::ranges::all_of(board, [](int entry) { return entry == 0 || entry == 1; });
}

std::optional<FirefliesRules::Board> FirefliesRules::Apply(const Board& board, const Move& move) {
  // LampOf(5) is 3, so firefly 5 is taken only on lamp 3; repeating that move returns the same
  // board.
  if (move.firefly < 1 || move.firefly > kFireflies || move.lamp != LampOf(move.firefly)) return std::nullopt;
  Board next = board;
  next.at(move.firefly - 1) = 1;
  return next;
}

int FirefliesRules::Placed(const Board& board) { return static_cast<int>(std::ranges::count(board, 1)); }

}  // namespace sb

/*
 * Checks a board's heights and works out a key press on a copy, leaving the caller's board as it
 * was.
 */
#include "levels/level/rm_samsbedroom3/key_lock_rules.h"

#include <algorithm>

namespace sb {

bool KeyLockRules::IsValid(const Board& board) {
  return std::ranges::all_of(board, [](int height) { return height >= 1 && height <= kHeights; });
}

std::optional<KeyLockRules::Board> KeyLockRules::Apply(const Board& board, Move key) {
  if (key < 1 || key > kKeys) return std::nullopt;
  Board next = board;
  int& height = next.at(key - 1);
  // Height 1 becomes 2, 2 becomes 3, and 3 % 3 + 1 gives 1 again.
  height = height % kHeights + 1;
  return next;
}

}  // namespace sb

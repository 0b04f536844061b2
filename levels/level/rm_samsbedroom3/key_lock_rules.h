#pragma once

#include <array>
#include <optional>

#include "game/script/puzzle_rules.h"

namespace sb {

// The rules of the bedside table's lock: three keys side by side, each standing at one of three heights, 1 at
// the top. A move presses one key, which drops to its next height, the lowest going back up to the top. The
// board is the three heights; pushing the keys into the lock only tests them and changes nothing. The right
// heights are drawn on the note in Sam's desk: the left key low, the middle one high, the right one between.
struct KeyLockRules {
  static constexpr int kKeys = 3;
  static constexpr int kHeights = 3;

  using Board = std::array<int, kKeys>;  // Key 1 first, each from 1 to 3.
  using Move = int;                      // The key pressed, from 1.

  static constexpr Board kDefault = {2, 3, 2};
  static constexpr Board kSolved = {3, 1, 2};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, Move key);
  // Whether the key stands where the lock wants it.
  static bool IsRight(const Board& board, int key) { return board.at(key - 1) == kSolved.at(key - 1); }
};

static_assert(PuzzleRules<KeyLockRules>);

}  // namespace sb

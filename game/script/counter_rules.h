#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace sb {

// The rules of a puzzle that counts up to a goal: keys tried, strokes made, points passed. The board is the
// count, from `First` to `Last`, where the puzzle is solved; it is kept as a list of one number, so that it
// saves as other boards do. A move counts on by up to `MostAtOnce` (a count that overshoots stops at the
// goal), and a solved count takes no more. A place's rules derive from it with their own names and
// whatever their view reads off the count.
template <int First, int Last, int MostAtOnce = 1>
struct CounterRules {
  static_assert(First < Last && MostAtOnce >= 1);

  using Board = std::array<int, 1>;
  using Move = int;  // How far the count goes on.

  static constexpr int kFirst = First;
  static constexpr int kLast = Last;

  static constexpr Board kDefault{First};
  static constexpr Board kSolved{Last};

  static bool IsValid(const Board& board) { return board[0] >= First && board[0] <= Last; }
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, Move by) {
    if (by < 1 || by > MostAtOnce || !IsValid(board) || IsSolved(board)) return std::nullopt;
    return Board{std::min(board[0] + by, Last)};
  }
};

}  // namespace sb

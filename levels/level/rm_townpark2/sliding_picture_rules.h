#pragma once

#include <array>
#include <optional>

namespace sb {

// The kiosk door's picture, cut into three by three pieces numbered 1 to 9 in reading order. A move shifts
// one row or one column by one cell, and the piece pushed off one edge comes back in at the other.
struct SlidingPictureRules {
  static constexpr int kSize = 3;
  using Board = std::array<std::array<int, kSize>, kSize>;  // Rows from the top, each from the left.
  enum class Direction { kUp, kDown, kLeft, kRight };
  struct Move {
    Direction direction;
    int line;  // The column for up and down, the row for left and right, from 1.
  };
  static constexpr Board kDefault = {{{7, 1, 9}, {3, 6, 4}, {8, 5, 2}}};
  static constexpr Board kSolved = {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}};

  static bool IsVertical(Direction direction) {
    return direction == Direction::kUp || direction == Direction::kDown;
  }
  // +1 when the pieces move down or right, -1 when up or left.
  static int Sign(Direction direction) {
    return direction == Direction::kDown || direction == Direction::kRight ? 1 : -1;
  }

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, const Move& move);
};

}  // namespace sb

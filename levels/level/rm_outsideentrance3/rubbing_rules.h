#pragma once

#include <array>
#include <optional>

namespace sb {

// The rubbing over the blank sheet on the flowerbed: every stroke of the pen over the paper brings a little
// more of the code pressed into it to light, and after enough strokes it can be read. The board is the
// count of strokes, kept as a list of one number.
struct RubbingRules {
  static constexpr int kStrokes = 120;  // Six seconds of rubbing at the pen's pace.

  using Board = std::array<int, 1>;
  using Move = int;  // Strokes made since the last look, one a tick.

  static constexpr Board kDefault{0};
  static constexpr Board kSolved{kStrokes};

  static bool IsValid(const Board& board) { return board[0] >= 0 && board[0] <= kStrokes; }
  static bool IsSolved(const Board& board) { return board[0] == kStrokes; }
  // A pen that did not move over the paper changes nothing, and a finished rubbing takes no more.
  static std::optional<Board> Apply(const Board& board, Move strokes) {
    if (strokes <= 0 || IsSolved(board)) return std::nullopt;
    return Board{board[0] + strokes < kStrokes ? board[0] + strokes : kStrokes};
  }
  // How much of the code shows, from 0 to 1.
  static float Shown(const Board& board) { return static_cast<float>(board[0]) / kStrokes; }
};

}  // namespace sb

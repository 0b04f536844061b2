#pragma once

#include <array>
#include <optional>
#include <vector>

namespace sb {

// The shop's two locks of four buttons, each pressed once in one order. The buttons are counted from 1, left
// to right, and carry the signs that the embroidered sampler on the shop's wall shows in that order:
// 1 a circle, 2 a triangle, 3 a square, 4 a diamond.
struct PressOrderRules {
  static constexpr int kButtons = 4;
  // Square, circle, diamond, triangle: the sampler, read left to right.
  static constexpr std::array<int, kButtons> kAnswer{3, 1, 4, 2};

  using Board = std::vector<int>;  // The buttons down, in the order pressed.
  using Move = int;                // A button, from 1.

  static Board Default() { return {}; }
  static Board Solved() { return {kAnswer.begin(), kAnswer.end()}; }
  // Only a beginning of the answer is kept between presses; any other order starts over.
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == Solved(); }
  // A button that is up goes down. One that leaves the answer starts the order over, so the board answers
  // empty.
  static std::optional<Board> Apply(const Board& board, Move button);
  // The next button of the answer, if any is left.
  static std::optional<int> Next(const Board& board);
  static bool IsDown(const Board& board, int button);
};

}  // namespace sb

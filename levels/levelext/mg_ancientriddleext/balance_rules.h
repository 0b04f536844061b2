#pragma once

#include <array>
#include <optional>

namespace sb {

// Four figures of different weights on the four pans of a balance ring, above a round maze with a ball in
// it. Pans 1 and 2 pull the ring to the left, 3 and 4 to the right; the maze turns four times as far as the
// ring tilts. When a swap leaves the maze turned to the opening of the ball's ring, the ball drops one ring
// inwards, and after the fourth drop the riddle is solved.
struct BalanceRules {
  static constexpr int kFigures = 4;
  static constexpr int kLayers = 4;
  static constexpr int kWon = kLayers + 1;  // The ball has left the innermost ring.
  // Each figure's weight in quarters, by figure number from 1: 1¾, ¼, 1¼ and ¾.
  static constexpr std::array<int, kFigures> kQuarters = {7, 1, 5, 3};
  // The tilt, in halves of a unit, at which each ring's opening stands under the ball: the maze angle
  // 4 × tilt × π/16 − 1.57 is then −π, −π/2, 0 and −π/2.
  static constexpr std::array<int, kLayers> kOpenings = {-2, 0, 2, 0};

  using Slots = std::array<int, kFigures>;  // The figure on each pan, by pan.
  struct Board {
    int layer = 1;  // The ring that holds the ball, or `kWon`.
    Slots slots{1, 2, 3, 4};
    bool operator==(const Board&) const = default;
  };
  struct Move {  // Two figures, by number, that change pans.
    int first = 0;
    int second = 0;
  };

  static constexpr Board kDefault = {1, {1, 2, 3, 4}};
  static constexpr Board kSolved = {kWon, {1, 2, 3, 4}};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board.layer == kWon; }
  static std::optional<Board> Apply(const Board& board, const Move& move);

  // The weight on the left pans less that on the right, in units: −2 to 2.
  static int Tilt(const Slots& slots);
  static float RingAngle(const Slots& slots);
  static float MazeAngle(const Slots& slots);
  // The pan that holds a figure, from 0.
  static int PanOf(const Slots& slots, int figure);

  // The fewest swaps that solve the board; none for a board that is not valid.
  static std::optional<int> SwapsToSolve(const Board& board);
  // A swap on a shortest way to the solved board. With `held`, a figure already pressed, one that moves it.
  static std::optional<Move> NextSwap(const Board& board, int held = 0);
};

void SavedFields(auto& field, BalanceRules::Board& board) {
  field("layer", board.layer);
  field("slots", board.slots);
}

}  // namespace sb

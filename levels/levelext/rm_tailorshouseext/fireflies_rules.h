#pragma once

#include <array>
#include <optional>

#include "game/script/puzzle_rules.h"

namespace sb {

// The rules of the fireflies on the tailor's sewing machine: eight fireflies and four lamps, each lamp taking
// the two fireflies of its own colour (1 and 2 the first lamp, 3 and 4 the second, and so on). The board
// says for each firefly whether it sits in its lamp. A move drops one firefly on a lamp: its own lamp takes
// it; any other lamp, or none, is refused, and a firefly once in its lamp stays there.
struct FirefliesRules {
  static constexpr int kFireflies = 8;
  static constexpr int kLamps = 4;

  using Board = std::array<int, kFireflies>;  // Firefly 1 first: 0 free, 1 in its lamp.
  struct Move {
    int firefly = 0;  // From 1.
    int lamp = 0;     // From 1; 0 for a drop beside every lamp.
  };

  static constexpr Board kDefault = {0, 0, 0, 0, 0, 0, 0, 0};
  static constexpr Board kSolved = {1, 1, 1, 1, 1, 1, 1, 1};

  static constexpr int LampOf(int firefly) { return (firefly + 1) / 2; }
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, const Move& move);
  static int Placed(const Board& board);
};

static_assert(PuzzleRules<FirefliesRules>);

}  // namespace sb

#pragma once

#include <array>
#include <optional>

#include "game/script/puzzle_rules.h"

namespace sb {

// Three cups on the reception's counter and a ball under one of them. Each of the three stages shuffles the
// cups, two swaps more than the stage's number, and the player names the cup that hides the ball: a right
// answer passes the stage, a wrong one plays it again after a new shuffle. Places and stages count from 1.
struct CupRules {
  static constexpr int kStages = 3;
  static constexpr int kPlaces = 3;

  using Board = std::array<int, kStages>;  // 1 for a stage passed; the passed ones come first.

  struct Move {
    int cup = 0;   // The place pressed.
    int ball = 0;  // The place where the ball lies.
  };

  // One swap exchanges the cups at two places.
  struct Swap {
    int a = 0;
    int b = 0;
  };
  static constexpr std::array<Swap, 3> kSwaps = {{{1, 2}, {1, 3}, {2, 3}}};

  static constexpr Board kDefault = {0, 0, 0};
  static constexpr Board kSolved = {1, 1, 1};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  // A right answer passes the stage; a wrong one leaves the board for another try.
  static std::optional<Board> Apply(const Board& board, const Move& move);

  // The stage being played, none once all are passed.
  static std::optional<int> Stage(const Board& board);
  static int SwapsIn(int stage) { return stage + 2; }
  // Where the ball is once the swap has moved its cup.
  static int Follow(int ball, const Swap& swap);
};

static_assert(PuzzleRules<CupRules>);

}  // namespace sb

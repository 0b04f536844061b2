#pragma once

#include <array>
#include <optional>

#include "game/script/puzzle_rules.h"

namespace sb {

// Ten numbered name tablets in the ten sockets of the house's intercom. A tablet dropped on another changes
// sockets with it; dropped anywhere else it goes back, and the board stays as it was. The lock opens when
// every tablet sits in the socket of its own number. Tablets and sockets count from 1.
struct TabletRules {
  static constexpr int kTablets = 10;

  using Board = std::array<int, kTablets>;  // The tablet in each socket.

  struct Move {
    int tablet = 0;
    int other = 0;  // The tablet it was dropped on; itself when it fell on none.
  };

  static constexpr Board kDefault = {8, 2, 4, 5, 10, 6, 9, 1, 3, 7};
  static constexpr Board kSolved = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};

  // Every tablet once.
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, const Move& move);

  // The socket that holds the tablet.
  static int SocketOf(const Board& board, int tablet);
};

static_assert(PuzzleRules<TabletRules>);

}  // namespace sb

#pragma once

#include <array>
#include <optional>
#include <vector>

namespace sb {

// Nine wired tiles, numbered from 1, in a frame of six contacts, numbered 11 to 16. Power spreads from the
// first contact one tile at a time, and must reach the contacts in the order of their numbers.
struct WiringRules {
  static constexpr int kSize = 3;
  static constexpr int kPieces = kSize * kSize;
  static constexpr int kFirstContact = 11;
  static constexpr int kLastContact = 16;
  static constexpr int kSides = 4;  // Up, right, down and left, from 0.

  using Board = std::array<std::array<int, kSize>, kSize>;
  // Which sides of each piece and contact carry power, by its number.
  using Power = std::array<std::array<bool, kSides>, kLastContact + 1>;

  struct Cell {
    int row = 0;
    int column = 0;
    bool operator==(const Cell&) const = default;
  };
  struct Wave {
    Power power{};              // All that is powered so far.
    std::vector<int> contacts;  // Those recorded when this wave ends, the earlier ones included.
  };

  // Two tiles change cells.
  struct Move {
    int piece = 0;
    int other = 0;
  };

  static constexpr Board kDefault = {{{3, 5, 4}, {8, 6, 9}, {2, 1, 7}}};
  static constexpr Board kSolved = {{{7, 2, 6}, {4, 3, 9}, {1, 8, 5}}};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return IsComplete(Flow(board).back()); }
  static std::optional<Board> Apply(const Board& board, const Move& move);
  static bool IsComplete(const Wave& wave);
  static bool IsWired(int number, int side);
  static std::vector<Wave> Flow(const Board& board);

  static Cell CellOf(const Board& board, int piece);
  static void Swap(Board& board, int piece, int other);
};

}  // namespace sb

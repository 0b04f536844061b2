#pragma once

#include <array>
#include <optional>

namespace sb {

// Nine discs that each turn through eight positions, counted from 1, which is upright. They sit in three
// rows, each on a circuit of its own that closes when all of its discs stand upright.
struct DiscRules {
  static constexpr int kDiscs = 9;
  static constexpr int kRows = 3;
  static constexpr int kDiscsPerRow = kDiscs / kRows;
  static constexpr int kPositions = 8;
  using Board = std::array<int, kDiscs>;
  using Move = int;  // The disc to turn on by one position, from 0.

  static constexpr Board kDefault = {2, 6, 3, 7, 5, 4, 2, 5, 8};
  static constexpr Board kSolved = {1, 1, 1, 1, 1, 1, 1, 1, 1};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board);
  static bool IsUpright(const Board& board, int disc_index);
  static bool IsRowClosed(const Board& board, int row);
  static std::optional<Board> Apply(const Board& board, Move disc_index);
  static void Turn(Board& board, int disc_index);
};

}  // namespace sb

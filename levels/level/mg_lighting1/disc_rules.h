#pragma once

#include <array>

namespace sb {

// Nine discs that each turn through eight positions, counted from 1, which is upright.
struct DiscRules {
  static constexpr int kDiscs = 9;
  static constexpr int kPositions = 8;
  using Board = std::array<int, kDiscs>;

  static constexpr Board kDefault = {2, 6, 3, 7, 5, 4, 2, 5, 8};
  static constexpr Board kSolved = {1, 1, 1, 1, 1, 1, 1, 1, 1};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board);
  static void Turn(Board& board, int disc_index);
};

}  // namespace sb

#pragma once

#include <array>
#include <optional>

namespace sb {

// An embroidery cut into fifteen patches, each to be stitched with one thread of six. The needle carries
// one thread at a time; a patch takes the needle only with its own thread. The board holds 1 for a patch
// still to stitch and 0 for one done; the thread on the needle is the game's, not the board's.
struct StitchRules {
  static constexpr int kPatches = 15;
  static constexpr int kThreads = 6;
  // The thread of each patch, from 1: six patches of the first, three of the fourth, two each of the
  // second and sixth, one each of the third and fifth.
  static constexpr std::array<int, kPatches> kPatchThreads = {6, 6, 4, 4, 4, 5, 2, 2, 3, 1, 1, 1, 1, 1, 1};

  using Board = std::array<int, kPatches>;
  struct Move {
    int patch = 0;   // From 1.
    int thread = 0;  // On the needle; 0 for none.
  };

  static constexpr Board kDefault = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
  static constexpr Board kSolved = {};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, const Move& move);
};

}  // namespace sb

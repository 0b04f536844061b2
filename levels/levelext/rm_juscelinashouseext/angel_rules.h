#pragma once

#include <array>
#include <optional>

namespace sb {

// The two carved angels on Juscelina's chest: each has a left wing, a right wing and a skirt that turn
// on their pins, each standing straight (0) or tilted one way (1) or the other (-1). A press turns one
// part on to its next position, 0 to 1 to -1 and back to 0; the chest opens when all six stand as the
// angels on the embroidered sampler above it do. Parts count from 0: angel 1's left wing, right wing and
// skirt, then angel 2's.
struct AngelRules {
  static constexpr int kAngels = 2;
  static constexpr int kPartsPerAngel = 3;
  static constexpr int kParts = kAngels * kPartsPerAngel;
  using Board = std::array<int, kParts>;
  using Move = int;  // The part pressed.

  static constexpr Board kDefault = {0, 0, 0, 0, 0, 0};
  static constexpr Board kSolved = {0, -1, -1, 0, -1, 1};

  static constexpr int Part(int angel, int part_of_angel) {
    return (angel - 1) * kPartsPerAngel + part_of_angel;
  }
  static constexpr int NextPosition(int position) { return position < 1 ? position + 1 : -1; }

  // Every part at -1, 0 or 1.
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  static std::optional<Board> Apply(const Board& board, Move part);
};

}  // namespace sb

#pragma once

#include <array>
#include <optional>
#include <vector>

namespace sb {

// Five gifts dressed in three rounds under the tall spruce: first the boxes go onto their spots, then the
// bows onto the boxes, then the labels. Each piece has a number and belongs on the spot of that number.
// The board is the round and which pieces of it are in place; the rounds before it are all in place.
struct GiftRules {
  static constexpr int kPieces = 5;
  static constexpr int kPhases = 3;
  enum Phase { kBoxes = 1, kBows, kLabels };

  struct Board {
    std::array<int, kPieces> placed{};  // By piece from 1: 1 when it is in place.
    int phase = kBoxes;
    bool operator==(const Board&) const = default;
  };
  struct Move {
    int piece = 0;           // From 1.
    std::vector<int> spots;  // Every spot, from 1, that the piece was dropped over.
  };

  static constexpr Board kDefault = {{0, 0, 0, 0, 0}, kBoxes};
  static constexpr Board kSolved = {{1, 1, 1, 1, 1}, kLabels};

  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  // A piece lands only over its own spot; the last piece of a round begins the next one.
  static std::optional<Board> Apply(const Board& board, const Move& move);
};

void SavedFields(auto& field, GiftRules::Board& board) {
  field("placed", board.placed);
  field("phase", board.phase);
}

}  // namespace sb

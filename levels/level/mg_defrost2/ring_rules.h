#pragma once

#include <array>
#include <optional>

#include "game/script/puzzle_rules.h"

namespace sb {

// A round picture cut into sixteen pieces on two rings of eight sectors. Odd pieces lie on the inner ring,
// even ones on the outer. Each ring stands at one of eight positions; a piece can be set into the picture
// when its ring's turn cancels the piece's own tilt, which puts it upright in front of its own sector.
// The outer pieces wait until the inner ring is complete, and the inner ring then stops turning.
struct RingRules {
  static constexpr int kRings = 2;
  static constexpr int kPositions = 8;
  static constexpr int kPieces = kRings * kPositions;
  static constexpr int kInner = 1;
  static constexpr int kOuter = 2;

  struct Board {
    std::array<int, kRings> ring{};   // Positions 1 to 8, inner ring first.
    std::array<bool, kPieces> set{};  // By piece number less one.
    bool operator==(const Board&) const = default;
  };

  // Turns a ring by one eighth (`side` +1 counter-clockwise, -1 clockwise), or presses a piece.
  struct Move {
    enum class Kind { kTurn, kPress } kind = Kind::kTurn;
    int number = 1;  // The ring, or the piece (1 to 16).
    int side = 1;
  };

  static constexpr Board kDefault = {{4, 2}, {}};
  static constexpr Board kSolved = {
      {1, 1},
      {true, true, true, true, true, true, true, true, true, true, true, true, true, true, true, true}};

  static bool IsValid(const Board& board);
  // Only the pieces count, not where the rings stand.
  static bool IsSolved(const Board& board) { return board.set == kSolved.set; }
  static std::optional<Board> Apply(const Board& board, const Move& move);

  static int RingOf(int piece) { return (piece - 1) % kRings + 1; }
  static int SectorOf(int piece) { return (piece + 1) / kRings; }
  static int SlotOf(int piece);  // Where it lies round its ring, 1 to 8.
  // The ring position at which the piece stands upright before its own sector.
  static int PlaceablePosition(int piece);
  // The sector that the piece faces with its ring at `position`.
  static int SectorInFront(int piece, int position);
  static bool IsInnerComplete(const Board& board);
  // Whether the player may press the piece at all: not yet set, and its ring's turn has come.
  static bool IsPressable(const Board& board, int piece);
  static bool IsPlaceable(const Board& board, int piece);
  // The place before the piece already holds the piece of that sector.
  static bool IsFacingASetPiece(const Board& board, int piece);
  static bool CanTurn(const Board& board, int ring);
};

void SavedFields(auto& field, RingRules::Board& board) {
  field("ring", board.ring);
  field("set", board.set);
}

static_assert(PuzzleRules<RingRules>);

}  // namespace sb

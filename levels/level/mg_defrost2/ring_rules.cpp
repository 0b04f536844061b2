/*
 * Works out where pieces lie and face as the rings turn, and applies turns and presses on that
 * basis. Pieces, sectors, slots and positions count from 1, so Wrap does the arithmetic from 0 and
 * its callers add 1 back. Apply relies on CanTurn and IsPlaceable to reject numbers out of range
 * before it indexes the board.
 */
#include "levels/level/mg_defrost2/ring_rules.h"

#include <algorithm>

namespace sb {
namespace {

// Where each piece lies round its ring at the start, by piece number.
constexpr std::array<int, RingRules::kPieces> kSlots = {4, 6, 2, 3, 7, 8, 1, 4, 3, 5, 5, 1, 8, 7, 6, 2};

int Wrap(int value) {
  return ((value % RingRules::kPositions) + RingRules::kPositions) % RingRules::kPositions;
}
bool IsPiece(int piece) { return piece >= 1 && piece <= RingRules::kPieces; }
// The inverse of RingOf and SectorOf: sector 3 on the outer ring is 2 * 2 + 2 = piece 6.
int PieceAt(int sector, int ring) { return RingRules::kRings * (sector - 1) + ring; }

}  // namespace

int RingRules::SlotOf(int piece) { return kSlots[piece - 1]; }
int RingRules::PlaceablePosition(int piece) { return Wrap(SlotOf(piece) - SectorOf(piece)) + 1; }
// Piece 3 lies in slot 2 and belongs to sector 2. At position 4 it faces Wrap(2 - 4) + 1 = 7; at
// position 1 it faces 2, its own, which is what PlaceablePosition gives.
int RingRules::SectorInFront(int piece, int position) { return Wrap(SlotOf(piece) - position) + 1; }

bool RingRules::IsInnerComplete(const Board& board) {
  for (int sector = 1; sector <= kPositions; ++sector) {
    if (!board.set[PieceAt(sector, kInner) - 1]) return false;
  }
  return true;
}

bool RingRules::IsPressable(const Board& board, int piece) {
  if (!IsPiece(piece) || board.set[piece - 1]) return false;
  return RingOf(piece) == kInner || IsInnerComplete(board);
}

bool RingRules::IsPlaceable(const Board& board, int piece) {
  // IsPressable comes first, as it checks the piece number before the lookup in `ring`.
  return IsPressable(board, piece) && board.ring[RingOf(piece) - 1] == PlaceablePosition(piece);
}

// Does no range check, so the piece must be 1 to 16.
bool RingRules::IsFacingASetPiece(const Board& board, int piece) {
  const int ring = RingOf(piece);
  return board.set[PieceAt(SectorInFront(piece, board.ring[ring - 1]), ring) - 1];
}

bool RingRules::CanTurn(const Board& board, int ring) {
  if (ring == kInner) return !IsInnerComplete(board);
  return ring == kOuter;
}

bool RingRules::IsValid(const Board& board) {
  if (!std::ranges::all_of(board.ring, [](int position) { return position >= 1 && position <= kPositions; }))
    return false;
  // An outer piece can only have been set once the inner ring was complete.
  for (int piece = kOuter; piece <= kPieces; piece += kRings) {
    if (board.set[piece - 1] && !IsInnerComplete(board)) return false;
  }
  return true;
}

std::optional<RingRules::Board> RingRules::Apply(const Board& board, const Move& move) {
  Board next = board;
  if (move.kind == Move::Kind::kTurn) {
    if ((move.side != 1 && move.side != -1) || !CanTurn(board, move.number)) return std::nullopt;
    int& position = next.ring[move.number - 1];
    // The ring closes on itself: +1 from position 8 gives 1, and -1 from position 1 gives 8.
    position = Wrap(position - 1 + move.side) + 1;
    return next;
  }
  if (!IsPlaceable(board, move.number)) return std::nullopt;
  next.set[move.number - 1] = true;
  return next;
}

}  // namespace sb

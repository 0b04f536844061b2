/*
 * Checks a board and works out the one that follows when a piece is dropped over a set of spots.
 */
#include "levels/levelext/mg_placinggiftsext/gift_rules.h"

#include <algorithm>

namespace sb {
namespace {

bool AllPlaced(const GiftRules::Board& board) {
  return std::ranges::all_of(board.placed, [](int flag) { return flag == 1; });
}

}  // namespace

// A finished round below the last would already have begun the next.
bool GiftRules::IsValid(const Board& board) {
  const bool flags = std::ranges::all_of(board.placed, [](int flag) { return flag == 0 || flag == 1; });
  return flags && board.phase >= kBoxes && board.phase <= kLabels &&
         (board.phase == kLabels || !AllPlaced(board));
}

std::optional<GiftRules::Board> GiftRules::Apply(const Board& board, const Move& move) {
  if (move.piece < 1 || move.piece > kPieces || board.placed[move.piece - 1] == 1) return std::nullopt;
  // A piece dropped over spots 2 and 3 lands if it is number 2 or 3.
  if (std::ranges::find(move.spots, move.piece) == move.spots.end()) return std::nullopt;
  Board next = board;
  next.placed[move.piece - 1] = 1;
  // The fifth box gives empty flags and phase 2; the fifth label keeps its flags, which equals
  // kSolved.
  if (AllPlaced(next) && next.phase < kLabels) next = {{}, next.phase + 1};
  return next;
}

}  // namespace sb

/*
 * Holds the picture's board logic with no scene or saved state: IsValid accepts a board that uses
 * each piece once, and Apply returns a moved copy.
 */
#include "levels/level/rm_townpark2/sliding_picture_rules.h"

#include <algorithm>
#include <utility>

namespace sb {

bool SlidingPictureRules::IsValid(const Board& board) {
  std::array<bool, kSize * kSize + 1> seen{};
  for (const auto& row : board) {
    for (const int piece : row) {
      // The range test comes first, so the index stays inside the array; slot 0 is unused.
      if (piece < 1 || piece > kSize * kSize || std::exchange(seen[piece], true)) return false;
    }
  }
  return true;
}

std::optional<SlidingPictureRules::Board> SlidingPictureRules::Apply(const Board& board, const Move& move) {
  if (move.line < 1 || move.line > kSize) return std::nullopt;
  const int fixed = move.line - 1;
  const bool vertical = IsVertical(move.direction);
  Board moved = board;
  for (int along = 0; along < kSize; ++along) {
    // Adding kSize keeps the index from going negative. Moving right, cell 0 reads from (0 - 1 +
    // 3) % 3 = 2, so 7, 1, 9 becomes 9, 7, 1.
    const int from = (along - Sign(move.direction) + kSize) % kSize;
    (vertical ? moved[along][fixed] : moved[fixed][along]) =
        vertical ? board[from][fixed] : board[fixed][from];
  }
  return moved;
}

}  // namespace sb

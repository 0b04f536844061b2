/*
 * Judges and turns the discs; the solved test and the row test both go through IsUpright, so they
 * agree on which discs count as upright.
 */
#include "levels/level/mg_lighting1/disc_rules.h"

#include <algorithm>

namespace sb {
namespace {

constexpr int kUpright = 1;
constexpr int kUpsideDown = 5;
// The sweet and the hourglass look the same on their heads.
constexpr std::array<bool, DiscRules::kDiscs> kIsSymmetric = {false, false, false, false, false,
                                                              true,  false, false, true};

}  // namespace

bool DiscRules::IsValid(const Board& board) {
  return std::ranges::all_of(board, [](int position) { return position >= 1 && position <= kPositions; });
}

// Not a comparison with kSolved, since the discs at index 5 and 8 also pass at position 5.
bool DiscRules::IsSolved(const Board& board) {
  for (int disc = 0; disc < kDiscs; ++disc) {
    if (!IsUpright(board, disc)) return false;
  }
  return true;
}

bool DiscRules::IsUpright(const Board& board, int disc_index) {
  const int position = board[disc_index];
  return position == kUpright || (kIsSymmetric[disc_index] && position == kUpsideDown);
}

bool DiscRules::IsRowClosed(const Board& board, int row) {
  // Row 1 covers discs 3 to 5.
  for (int disc = row * kDiscsPerRow; disc < (row + 1) * kDiscsPerRow; ++disc) {
    if (!IsUpright(board, disc)) return false;
  }
  return true;
}

std::optional<DiscRules::Board> DiscRules::Apply(const Board& board, Move disc_index) {
  if (disc_index < 0 || disc_index >= kDiscs) return std::nullopt;
  Board turned = board;
  Turn(turned, disc_index);
  return turned;
}

// The remainder comes before the step up, so position 8 gives 0 + 1 and wraps to 1, while 7 gives
// 8.
void DiscRules::Turn(Board& board, int disc_index) { board[disc_index] = board[disc_index] % kPositions + 1; }

}  // namespace sb

/*
 * Checks boards of 0 and 1 flags and works out the board after one stitch.
 */
#include "levels/levelext/mg_embroideryext/stitch_rules.h"

#include <algorithm>

namespace sb {

bool StitchRules::IsValid(const Board& board) {
  return std::ranges::all_of(board, [](int patch) { return patch == 0 || patch == 1; });
}

std::optional<StitchRules::Board> StitchRules::Apply(const Board& board, const Move& move) {
  if (move.patch < 1 || move.patch > kPatches) return std::nullopt;
  const int index = move.patch - 1;
  // Patch 7 takes only thread 2; a stitched patch takes none.
  if (board[index] == 0 || kPatchThreads[index] != move.thread) return std::nullopt;
  Board next = board;
  next[index] = 0;
  return next;
}

}  // namespace sb

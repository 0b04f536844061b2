/*
 * Finds the first patch still to paint, checks that a board is possible, and applies a stroke to a
 * copy, so the board passed in stays as it was.
 */
#include "levels/level/rm_toystoreyard1/painting.h"

namespace sb {

std::optional<int> Painting::FirstUnpainted() const {
  for (int patch = 1; patch <= kPatches; ++patch) {
    if (!IsPainted(patch)) return patch;
  }
  return std::nullopt;
}

// A patch is either blank or in its own paint, so red on patch 1, whose paint is green, makes the
// board invalid.
bool Painting::IsValid() const {
  for (int patch = 1; patch <= kPatches; ++patch) {
    if (!IsPainted(patch) && patches[patch - 1] != Paint::kNone) return false;
  }
  return true;
}

std::optional<Painting> PaintingRules::Apply(const Board& board, const Move& move) {
  // The range comes first because Accepts indexes the arrays with patch - 1.
  if (move.patch < 1 || move.patch > Painting::kPatches || !board.Accepts(move.patch, move.paint))
    return std::nullopt;
  Painting painted = board;
  painted.Fill(move.patch);
  return painted;
}

}  // namespace sb

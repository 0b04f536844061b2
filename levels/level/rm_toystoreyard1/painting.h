#pragma once

#include <array>
#include <optional>

#include "game/core/saved_fields.h"

namespace sb {

// The gnome's portrait: five patches, each of which takes only its own paint. Patches count from 1.
struct Painting {
  enum class Paint { kNone, kRed, kYellow, kGreen };  // A paint's number is its pot's.
  static constexpr int kPots = 3;
  static constexpr int kPatches = 5;
  // Coat, trousers, lantern, hat and boots.
  static constexpr std::array<Paint, kPatches> kTarget = {Paint::kGreen, Paint::kYellow, Paint::kYellow,
                                                          Paint::kRed, Paint::kRed};

  static Paint PaintFor(int patch) { return kTarget[patch - 1]; }

  bool IsPainted(int patch) const { return patches[patch - 1] == PaintFor(patch); }
  bool Accepts(int patch, Paint paint) const { return paint == PaintFor(patch) && !IsPainted(patch); }
  void Fill(int patch) { patches[patch - 1] = PaintFor(patch); }
  std::optional<int> FirstUnpainted() const;
  bool IsFinished() const { return patches == kTarget; }
  bool IsValid() const;

  bool operator==(const Painting&) const = default;

  std::array<Paint, kPatches> patches{};
};

// The rules of the portrait: a move is a stroke of the paint on the brush over a patch, which takes only
// its own paint and only once. Which paint the brush carries is no part of the board.
struct PaintingRules {
  using Board = Painting;
  struct Move {
    int patch = 0;
    Painting::Paint paint = Painting::Paint::kNone;
  };

  static Board Default() { return {}; }
  static Board Solved() { return {Painting::kTarget}; }
  static bool IsValid(const Board& board) { return board.IsValid(); }
  static bool IsSolved(const Board& board) { return board.IsFinished(); }
  static std::optional<Board> Apply(const Board& board, const Move& move);
};

// Saved as the list of the patches' paints.
template <>
struct SavedForm<Painting> {
  static SavedValue Write(const Painting& painting) { return ToSaved(painting.patches); }
  static bool Read(const SavedValue& saved, Painting& painting) { return FromSaved(saved, painting.patches); }
};

}  // namespace sb

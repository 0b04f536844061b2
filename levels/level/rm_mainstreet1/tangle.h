#pragma once

#include <array>
#include <optional>

#include "engine/math/geometry.h"

namespace sb {

// Seven knots joined by thirteen ropes, to be laid out so that no two ropes cross. It starts tangled.
struct Tangle {
  static constexpr int kKnots = 7;
  static constexpr int kRopes = 13;
  static constexpr float kReach = 220;  // How far from the middle a knot can be put down, on each axis.

  struct Knot {
    float pos_x = 0;
    float pos_y = 0;
    bool operator==(const Knot&) const = default;
  };
  using Rope = std::array<int, 2>;

  // Knots count from 1, as they are saved.
  Vec2 At(int knot) const;
  // A knot in the hand may be anywhere; one that is put down stays within reach.
  void Hold(int knot, Vec2 position);
  void PutDown(int knot, Vec2 position);

  // Ropes that share a knot never cross, and neither do two upright ones. Touching counts.
  bool Cross(const Rope& first, const Rope& second) const;
  bool IsCrossed(const Rope& rope) const;
  bool IsSolved() const;
  static bool IsValid(const Tangle& tangle);
  bool operator==(const Tangle&) const = default;

  std::array<Knot, kKnots> points{
      {{-100, -100}, {100, 100}, {0, -100}, {0, 100}, {100, 0}, {100, 150}, {-50, 35}}};
  std::array<Rope, kRopes> strings{{{1, 2},
                                    {1, 3},
                                    {2, 3},
                                    {2, 4},
                                    {3, 4},
                                    {3, 5},
                                    {4, 1},
                                    {4, 5},
                                    {5, 1},
                                    {6, 1},
                                    {6, 3},
                                    {7, 1},
                                    {7, 6}}};
};

// The rules of the tangle: a move puts a knot down. Where it hangs while it is dragged is no part of the
// board.
struct TangleRules {
  using Board = Tangle;
  struct Move {
    int knot = 0;
    Vec2 position;
  };

  static Board Default() { return {}; }
  // One way of laying the ropes out so that none of them cross.
  static Board Solved();
  static bool IsValid(const Board& board) { return Tangle::IsValid(board); }
  static bool IsSolved(const Board& board) { return board.IsSolved(); }
  static std::optional<Board> Apply(const Board& board, const Move& move);
};

void SavedFields(auto& field, Tangle::Knot& knot) {
  field("pos_x", knot.pos_x);
  field("pos_y", knot.pos_y);
}

void SavedFields(auto& field, Tangle& tangle) {
  field("points", tangle.points);
  field("strings", tangle.strings);
}

}  // namespace sb

/*
 * Decides which ropes cross and keeps the knots within bounds. A move comes in through
 * TangleRules::Apply, which puts the knot down on a copy of the board. The board is solved when
 * IsCrossed holds for none of its ropes, and that check compares a rope with the whole list
 * through Cross.
 */
#include "levels/level/rm_mainstreet1/tangle.h"

#include <algorithm>
#include <cmath>

#include "game/toolkit/collision.h"

namespace sb {
namespace {

constexpr float kTolerance = 0.001f;

// Two slanted or level ropes along one line have no single crossing point, yet they are not untangled.
bool LieOnEachOther(Segment a, Segment b) {
  const Vec2 along = a.to - a.from;
  // An upright `a` has no slope to divide by.
  if (std::abs(along.x) < kTolerance) return false;
  const auto on_line = [&](Vec2 point) {
    return std::abs(a.from.y + (point.x - a.from.x) * along.y / along.x - point.y) < kTolerance;
  };
  // With `a` from (0, 0) to (100, 50) and `b` from (50, 25) to (150, 75), both ends of `b` are on
  // the line of `a` and the x ranges share 50 to 100, so the result is true.
  return on_line(b.from) && on_line(b.to) && std::max(a.from.x, a.to.x) >= std::min(b.from.x, b.to.x) &&
         std::max(b.from.x, b.to.x) >= std::min(a.from.x, a.to.x);
}

}  // namespace

Vec2 Tangle::At(int knot) const { return {points.at(knot - 1).pos_x, points.at(knot - 1).pos_y}; }

void Tangle::Hold(int knot, Vec2 position) { points.at(knot - 1) = {position.x, position.y}; }

void Tangle::PutDown(int knot, Vec2 position) {
  Hold(knot, {std::clamp(position.x, -kReach, kReach), std::clamp(position.y, -kReach, kReach)});
}

bool Tangle::Cross(const Rope& first, const Rope& second) const {
  // This also covers a rope compared with itself, so IsCrossed need not skip it.
  if (std::ranges::find_first_of(first, second) != first.end()) return false;
  const Segment a{At(first[0]), At(first[1])};
  const Segment b{At(second[0]), At(second[1])};
  return CollisionTable::LineWithLine(a, b, Reach::kSegment) || LieOnEachOther(a, b);
}

bool Tangle::IsCrossed(const Rope& rope) const {
  // Asked both ways, because LieOnEachOther measures against the line of its first rope alone;
  // this way two ropes agree on whether they cross.
  return std::ranges::any_of(strings,
                             [&](const Rope& other) { return Cross(rope, other) || Cross(other, rope); });
}

bool Tangle::IsSolved() const {
  return std::ranges::none_of(strings, [this](const Rope& rope) { return IsCrossed(rope); });
}

bool Tangle::IsValid(const Tangle& tangle) {
  // The ropes must equal the default ones in order too, which the numbering of their sprites
  // relies on.
  return tangle.strings == Tangle().strings && std::ranges::all_of(tangle.points, [](const Knot& knot) {
           return std::abs(knot.pos_x) <= kReach && std::abs(knot.pos_y) <= kReach;
         });
}

Tangle TangleRules::Solved() {
  constexpr std::array<Vec2, Tangle::kKnots> kUntangled{
      {{-160, 90}, {10, 30}, {170, 95}, {-5, -60}, {5, -200}, {60, 170}, {-90, 200}}};
  Tangle tangle;
  for (int knot = 1; knot <= Tangle::kKnots; ++knot) tangle.PutDown(knot, kUntangled[knot - 1]);
  return tangle;
}

std::optional<Tangle> TangleRules::Apply(const Board& board, const Move& move) {
  // Refused before PutDown, where `at` would throw. A default Move has knot 0 and ends here.
  if (move.knot < 1 || move.knot > Tangle::kKnots) return std::nullopt;
  Tangle next = board;
  next.PutDown(move.knot, move.position);
  return next;
}

}  // namespace sb

/*
 * Helpers for weighted draws, bounds and angles. Screen y grows downwards, so the functions that
 * turn points into angles, or angles into points, flip the sign to keep angles counter-clockwise
 * as seen.
 */
#include "game/toolkit/math_table.h"

#include <algorithm>
#include <cmath>

namespace sb {

int MathTable::CustomRandom(int max, const std::vector<int>& weights) const {
  const auto weight = [&](int value) { return value <= std::ssize(weights) ? weights[value - 1] : 1; };
  int total = 0;
  for (int value = 1; value <= max; ++value) total += weight(value);

  if (total < 1) return 1;
  // The draw is walked down the weights: with `max` 3 and weights {5, 0} they count as 5, 0 and 1,
  // so a draw of 6 leaves 1, passes the zero and ends at 3.
  int draw = random_.Int(1, total);
  for (int value = 1; value <= max; ++value) {
    if (draw <= weight(value)) return value;
    draw -= weight(value);
  }
  return 1;
}

int MathTable::Sign(float value) { return value >= 0 ? 1 : -1; }

float MathTable::Clamp(float value, float bound, float other_bound) {
  return std::clamp(value, std::min(bound, other_bound), std::max(bound, other_bound));
}

bool MathTable::InBorders(float value, float bound, float other_bound) {
  return Clamp(value, bound, other_bound) == value;
}

// Unlike std::round, this takes -2.5 to -2, not -3.
int MathTable::Round(float value) { return static_cast<int>(std::floor(value + 0.5)); }

std::vector<float> MathTable::RotTable(int count) {
  constexpr float kThousandths = 1000;
  std::vector<float> angles;
  for (int i = 0; i < count; ++i)
    angles.push_back(std::trunc(kFullTurn / count * i * kThousandths) / kThousandths);
  return angles;
}

float MathTable::AngNorm(float angle) {
  const float rest = std::fmod(angle, kFullTurn);
  // A tiny negative rest plus a full turn rounds to the full turn itself, hence the second fold.
  return rest < 0 ? std::fmod(rest + kFullTurn, kFullTurn) : rest;
}

float MathTable::AngCloser(float start, float end) {
  // One turn at most is added or taken: from 6 to 0.5 the gap is 5.5, so the start becomes about
  // -0.283.
  if (std::abs(start - end) <= kPi) return start;
  return start > end ? start - kFullTurn : start + kFullTurn;
}

Heading MathTable::AngGip(Vec2 from, Vec2 to, std::optional<float> length) {
  const float distance = length.value_or(Len(from, to));
  if (distance == 0) return {};
  // A given length shorter than the rise would push the ratio above 1, where asin has no result.
  const float slope = std::asin(std::min(1.f, std::abs((to.y - from.y) / distance)));
  const bool downwards = to.y >= from.y;
  // The slope lies between 0 and a quarter turn, and the signs of the two differences pick the
  // quadrant: a move by (1, 1), down and right, has slope 0.785 and angle 5.498.
  if (to.x >= from.x) return {downwards ? kFullTurn - slope : slope, distance};
  return {downwards ? kPi + slope : kPi - slope, distance};
}

float MathTable::Len(Vec2 from, Vec2 to) { return (to - from).Length(); }

std::vector<Placement> MathTable::OnCircle(Vec2 centre, float radius, int count, float offset) {
  std::vector<Placement> points;
  for (int i = 0; i < count; ++i) {
    const float angle = kFullTurn * i / count - offset;
    points.push_back({centre + Vec2(std::cos(angle), std::sin(angle)) * radius, -angle});
  }
  return points;
}

}  // namespace sb

#pragma once

#include <optional>
#include <vector>

#include "engine/base/random.h"
#include "engine/math/geometry.h"

namespace sb {

inline constexpr float kFullTurn = 2 * kPi;

struct Placement {
  Vec2 pos;
  float ang = 0;
};

struct Heading {
  float ang = 0;
  float length = 0;
};

// `ld.Math`: numbers and angles. Angles are radians, counter-clockwise as seen on screen.
class MathTable {
 public:
  explicit MathTable(Random& random) : random_(random) {}

  // From 1 to `max`. A value without a weight has the weight 1.
  int CustomRandom(int max, const std::vector<int>& weights = {}) const;

  static int Sign(float value);  // 1 for zero.
  // The bounds may come in either order.
  static float Clamp(float value, float bound, float other_bound);
  static bool InBorders(float value, float bound, float other_bound);
  static int Round(float value);  // Halves go up.

  // The angles of `count` equal steps round the circle, cut to three decimals.
  static std::vector<float> RotTable(int count);
  static float AngNorm(float angle);  // Into [0, 2 pi).
  // `start`, moved by a full turn if that makes the way to `end` shorter.
  static float AngCloser(float start, float end);
  // The angle is in (0, 2 pi], so straight right is 2 pi; it is 0 only for no length.
  static Heading AngGip(Vec2 from, Vec2 to, std::optional<float> length = {});
  static float Len(Vec2 from, Vec2 to = {});
  // Clockwise on screen, starting from the right.
  static std::vector<Placement> OnCircle(Vec2 centre, float radius, int count, float offset = 0);

 private:
  Random& random_;
};

}  // namespace sb

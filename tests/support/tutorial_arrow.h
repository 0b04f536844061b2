#pragma once

#include <cmath>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/obj.h"

namespace sb {

// A tutorial box's arrow points the way its tip does and bobs from its rest back along it, by up to 20.
inline Vec2 ArrowWay(const Obj& arrow) { return {-std::sin(arrow.Angle()), -std::cos(arrow.Angle())}; }

// Whether `arrow`, wherever its bob has taken it, rests at `rest` in its box and is turned by `angle`.
inline testing::AssertionResult ArrowRestsAt(const Obj& arrow, Vec2 rest, float angle) {
  constexpr float kBobReach = 20;
  constexpr float kSlack = 0.01f;
  const Vec2 way = ArrowWay(arrow);
  const Vec2 from_rest = arrow.Pos() - rest;
  const float across = from_rest.x * way.y - from_rest.y * way.x;
  const float back = -(from_rest.x * way.x + from_rest.y * way.y);
  if (std::abs(arrow.Angle() - angle) < 1e-4f && std::abs(across) < kSlack && back > -kSlack &&
      back < kBobReach + kSlack) {
    return testing::AssertionSuccess();
  }
  std::ostringstream out;
  out << "the arrow at " << arrow.Pos().x << "," << arrow.Pos().y << " turned by " << arrow.Angle()
      << ", not resting at " << rest.x << "," << rest.y << " turned by " << angle;
  return testing::AssertionFailure() << out.str();
}

// Whether `arrow`, followed from its rest at `rest` (in the field) for up to `reach`, meets `target`.
inline bool ArrowMeets(const Obj& arrow, Vec2 rest, const Rect& target, float reach = 200) {
  for (float step = 0; step <= reach; step += 2) {
    if (target.Contains(rest + ArrowWay(arrow) * step)) return true;
  }
  return false;
}

}  // namespace sb

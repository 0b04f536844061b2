/*
 * Finds where lines, segments, circles and polygons meet, and answers `nullopt` where they do not.
 * `CrossLines` treats its input as endless lines, and a box test then narrows the result to
 * segments. The circle test builds on the perpendicular foot, the polygon test on a segment
 * crossing per edge.
 */
#include "game/toolkit/collision.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sb {
namespace {

constexpr double kVerticalWithin = 0.001;
constexpr double kParallelWithin = 1e-9;
// The box of an axis-parallel segment has no thickness, so a computed point would miss it by rounding.
constexpr float kBoxTolerance = 0.001;
constexpr float kNormalReach = 1000;

bool IsVertical(Segment line) { return std::abs(line.to.x - line.from.x) < kVerticalWithin; }

double Slope(Segment line) { return (double{line.to.y} - line.from.y) / (double{line.to.x} - line.from.x); }

// `line` must not be vertical, or the slope divides by almost zero; `CrossLines` sorts those out
// first.
Vec2 PointAt(Segment line, double x) { return {x, line.from.y + Slope(line) * (x - line.from.x)}; }

bool IsInBox(Vec2 point, Segment segment, float margin = kBoxTolerance) {
  const auto between = [margin](float value, float a, float b) {
    return value > std::min(a, b) - margin && value < std::max(a, b) + margin;
  };
  return between(point.x, segment.from.x, segment.to.x) && between(point.y, segment.from.y, segment.to.y);
}

std::optional<Vec2> CrossLines(Segment a, Segment b) {
  if (IsVertical(a) && IsVertical(b)) return std::nullopt;
  if (IsVertical(a)) return PointAt(b, a.from.x);
  if (IsVertical(b)) return PointAt(a, b.from.x);
  const double slope_a = Slope(a);
  const double slope_b = Slope(b);
  if (std::abs(slope_a - slope_b) < kParallelWithin) return std::nullopt;
  // Equates the two lines as y = slope * x + intercept. For (0,0)-(10,10) and (0,10)-(10,0) the
  // intercepts are 0 and 10 and the slopes 1 and -1, so x = 10 / 2 = 5.
  return PointAt(b,
                 ((b.from.y - slope_b * b.from.x) - (a.from.y - slope_a * a.from.x)) / (slope_a - slope_b));
}

}  // namespace

std::optional<Vec2> CollisionTable::LineWithLine(Segment a, Segment b, Reach reach) {
  const std::optional<Vec2> point = CrossLines(a, b);
  if (point && reach == Reach::kSegment && !(IsInBox(*point, a) && IsInBox(*point, b))) return std::nullopt;
  return point;
}

std::optional<Vec2> CollisionTable::NormalFromDotToLine(Vec2 point, Segment line, Reach reach) {
  const Vec2 along = line.to - line.from;
  if (along.Length() < kVerticalWithin) return std::nullopt;
  const Vec2 offset = point - line.from;
  // The projection as a fraction of the line, 0 at `from` and 1 at `to`: for (0,0)-(10,0) and the
  // point (3,4) it is 30 / 100 = 0.3, so the foot is (3,0).
  const float share = (offset.x * along.x + offset.y * along.y) / (along.x * along.x + along.y * along.y);
  const Vec2 foot = line.from + along * share;
  if (reach == Reach::kSegment && (!IsInBox(foot, line) || (foot - point).Length() > kNormalReach))
    return std::nullopt;
  return foot;
}

std::optional<std::array<Vec2, 2>> CollisionTable::LineWithCircle(Segment segment, Vec2 centre, float radius,
                                                                  CrossingOrder order) {
  if (!IsInBox(centre, segment, radius)) return std::nullopt;
  const std::optional<Vec2> foot = NormalFromDotToLine(centre, segment, Reach::kSegment);
  if (!foot) return std::nullopt;
  const Vec2 to_foot = *foot - centre;
  const float distance = to_foot.Length();
  if (distance > radius) return std::nullopt;

  // Half the chord, pointing a quarter turn counter-clockwise from the way to the foot.
  const Vec2 along = segment.to - segment.from;
  // Pythagoras: a radius of 5 and a distance of 3 leave half a chord of 4.
  Vec2 half_chord = along * (std::sqrt(radius * radius - distance * distance) / along.Length());
  // Fixes the order for `kAny` whichever end the segment starts from. With the centre practically
  // on the line, the way to the foot has no usable direction, and the segment's own is kept.
  if (distance > kBoxTolerance && to_foot.y * along.x < to_foot.x * along.y) half_chord = -half_chord;

  std::array<Vec2, 2> points{*foot + half_chord, *foot - half_chord};
  const bool first_is_farther = (points[0] - segment.from).Length() > (points[1] - segment.from).Length();
  if (order != CrossingOrder::kAny && first_is_farther == (order == CrossingOrder::kNearestFirst))
    std::swap(points[0], points[1]);
  // One point on the segment is enough: (0,0)-(10,0) with a circle of radius 3 around (9,0) gives
  // both (6,0) and (12,0).
  if (!IsInBox(points[0], segment) && !IsInBox(points[1], segment)) return std::nullopt;
  return points;
}

std::optional<Vec2> CollisionTable::LineWithPolygon(Segment segment, const std::vector<Vec2>& polygon,
                                                    bool nearest) {
  std::optional<Vec2> best;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    // The modulo joins the last corner to the first. A segment wholly inside the polygon meets no
    // edge and gets no point.
    const auto point =
        LineWithLine(segment, {polygon[i], polygon[(i + 1) % polygon.size()]}, Reach::kSegment);
    if (!point) continue;
    if (!nearest) return point;
    if (!best || (*point - segment.from).Length() < (*best - segment.from).Length()) best = point;
  }
  return best;
}

}  // namespace sb

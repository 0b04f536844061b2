#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/math/geometry.h"

namespace sb {

struct Segment {
  Vec2 from;
  Vec2 to;
};

enum class Reach { kLine, kSegment };  // The whole line through two points, or only the part between them.
enum class CrossingOrder { kAny, kNearestFirst, kFarthestFirst };

// `ld.Collision`: plane geometry for puzzles. Parallel and coinciding lines do not cross; touching ones do.
class CollisionTable {
 public:
  static std::optional<Vec2> LineWithLine(Segment a, Segment b, Reach reach);
  // Both points where the segment's line meets the circle, provided that one of them, and the point
  // nearest to the centre, lie on the segment.
  static std::optional<std::array<Vec2, 2>> LineWithCircle(Segment segment, Vec2 centre, float radius,
                                                           CrossingOrder order = CrossingOrder::kAny);
  // The crossing with the first edge that has one, or the crossing nearest to the segment's start.
  static std::optional<Vec2> LineWithPolygon(Segment segment, const std::vector<Vec2>& polygon,
                                             bool nearest = false);
  // The foot of the perpendicular; on a segment, only within 1000 of the point.
  static std::optional<Vec2> NormalFromDotToLine(Vec2 point, Segment line, Reach reach);
};

}  // namespace sb

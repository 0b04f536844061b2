/*
 * Finds the node that takes input at a field point, and in reverse a point that reaches a given
 * node. The forward search walks down from the screen root, trying children before their parent.
 * The reverse search lays grids of sample points over the node's on-screen bounds and puts each
 * through the forward search, so nodes in front are allowed for.
 */
#include "engine/input/hit_test.h"

#include <algorithm>
#include <vector>

#include "engine/scene/shape.h"
#include "engine/scene/world.h"

namespace sb {
namespace {

// A coarse search finds nearly every point; the fine one is for slivers.
constexpr std::array kSamplesPerSide = {1, 15, 75};
constexpr float kEdgeMargin = 3;

Node* FindTaker(const World& world, Node& node, Vec2 in_parent) {
  if (!node.visible || !node.input) return nullptr;
  const Transform local = node.Local();
  // A flattened node's Inverse would send each point to the origin, where a shape could wrongly be
  // hit.
  if (local.Determinant() == 0) return nullptr;
  const Vec2 point = local.Inverse().Apply(in_parent);
  // Tested before the children, so the crop hides them from input too.
  if (node.crop.on && !node.crop.rect.Contains(point)) return nullptr;
  const auto& children = node.BackToFront();
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    if (Node* taker = FindTaker(world, **child, point)) return taker;
  }
  return OwnShapeContains(world, node, point) ? &node : nullptr;
}

// Samples sit at cell centres: one per side gives the centre itself, while 15 over a width of 150
// start 5 from the edge.
std::vector<Vec2> PointsFromCentre(const Rect& area, int per_side) {
  std::vector<Vec2> points;
  for (int row = 0; row < per_side; ++row) {
    for (int column = 0; column < per_side; ++column) {
      points.emplace_back(area.x + area.w * (column + 0.5) / per_side,
                          area.y + area.h * (row + 0.5) / per_side);
    }
  }
  std::ranges::stable_sort(points, {},
                           [centre = area.Centre()](Vec2 point) { return (point - centre).Length(); });
  return points;
}

}  // namespace

Node* FindTaker(const World& world, Vec2 point) { return FindTaker(world, *world.screen_root, point); }

std::optional<Vec2> FindPointReaching(const World& world, const Node& node) {
  if (!world.IsOnScreenWith(node, &Node::visible) || !world.IsOnScreenWith(node, &Node::input))
    return std::nullopt;
  const Shape shape(world, node, node.ToField(), Shape::Reach::kOwnAndDescendants);
  const Rect screen = Rect::Around(kFieldCentre, {world.engine.ApplicationWidth(), kFieldSize.y});
  const Rect area = shape.Bounds().Intersection(screen);
  if (area.Empty()) return std::nullopt;

  const auto reaches = [&](Vec2 point) {
    const Node* taker = FindTaker(world, point);
    return taker && taker->IsInside(node);
  };
  std::optional<Vec2> near_an_edge;
  for (const int per_side : kSamplesPerSide) {
    // An edge point from a coarser grid is good enough to skip the costly last one.
    if (near_an_edge && per_side == kSamplesPerSide.back()) break;
    for (const Vec2 point : PointsFromCentre(area, per_side)) {
      if (!shape.Contains(point) || !reaches(point)) continue;
      const std::array<Vec2, 4> offsets{
          {{kEdgeMargin, 0}, {-kEdgeMargin, 0}, {0, kEdgeMargin}, {0, -kEdgeMargin}}};
      if (std::ranges::all_of(offsets, [&](Vec2 offset) { return reaches(point + offset); })) return point;
      if (!near_an_edge) near_an_edge = point;
    }
  }
  return near_an_edge;
}

}  // namespace sb

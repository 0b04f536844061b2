#pragma once

#include <optional>
#include <vector>

#include "engine/math/geometry.h"

namespace sb {

struct Node;
struct World;

// The box of what the node itself draws, in its own coordinates.
std::optional<Rect> DrawnBox(const World& world, const Node& node);
// The size of that box; for a node that draws through its children, of the box around them.
Vec2 DrawnSize(const World& world, const Node& node);
// Whether a point in the node's own coordinates lies in its input rectangle or, without one, in its ink.
bool OwnShapeContains(const World& world, const Node& node, Vec2 local);

// The area that a node covers on the field: its own shape, or its visible descendants' shapes.
class Shape {
 public:
  enum class Reach { kOwnOrDescendants, kOwnAndDescendants };

  // `to_space` maps the node's coordinates to those that the shape is asked in.
  Shape(const World& world, const Node& node, const Transform& to_space,
        Reach reach = Reach::kOwnOrDescendants);

  // Empty, at the node's origin, when there is no shape at all.
  const Rect& Bounds() const { return bounds_; }
  bool Contains(Vec2 point) const;
  bool Overlaps(const Shape& other) const;

 private:
  struct Piece {
    const Node* node;
    Transform to_local;
    Rect bounds;
  };
  void Gather(const Node& node, const Transform& to_space, Reach reach);

  const World& world_;
  std::vector<Piece> pieces_;
  Rect bounds_;
};

}  // namespace sb

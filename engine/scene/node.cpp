/*
 * Walks the parent chain for ancestry and scale, and caches the drawing order.
 */
#include "engine/scene/node.h"

#include <algorithm>

namespace sb {

const std::vector<Node*>& Node::BackToFront() const {
  // Only a size mismatch triggers sorting, so changing a z must clear by_depth; equal z keeps
  // attach order.
  if (by_depth.size() != children.size()) {
    by_depth = children;
    std::ranges::stable_sort(by_depth, {}, &Node::z);
  }
  return by_depth;
}

bool Node::IsInside(const Node& ancestor) const {
  for (const Node* node = this; node; node = node->parent) {
    if (node == &ancestor) return true;
  }
  return false;
}

Vec2 Node::FieldScale() const {
  const Vec2 outer = parent ? parent->FieldScale() : Vec2{1, 1};
  return {outer.x * pose.scale.x, outer.y * pose.scale.y};
}

}  // namespace sb

#pragma once

#include <optional>

#include "engine/math/geometry.h"

namespace sb {

struct Node;
struct World;

// The frontmost node that takes input at a field point; null for none.
Node* FindTaker(const World& world, Vec2 point);
// A point on screen where that is `node` or a descendant: as central and as far from an edge as it can find.
std::optional<Vec2> FindPointReaching(const World& world, const Node& node);

}  // namespace sb

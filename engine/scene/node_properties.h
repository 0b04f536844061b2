#pragma once

#include <optional>

#include "engine/scene/property.h"

namespace sb {

struct Node;
struct World;

// The one table from property ids to a node's fields. A property that the node's kind lacks reads as
// nothing, and writing it does nothing.
std::optional<Value> ReadProperty(const World& world, const Node& node, Prop prop);
void WriteProperty(World& world, Node& node, Prop prop, const Value& value);

}  // namespace sb

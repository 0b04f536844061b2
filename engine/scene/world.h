#pragma once

#include <string_view>

#include "engine/animation/ticker.h"
#include "engine/engine.h"
#include "engine/input/dispatcher.h"
#include "engine/motion/flights.h"
#include "engine/scene/tree.h"

namespace sb {

// The inside of a `Scene`: its tree and the systems that work on it.
struct World {
  explicit World(Engine& owner) : engine(owner) {}

  // Finds a node that the caller means to change, and reports a name that this level never had.
  Node* Require(std::string_view name) const;
  // Whether `flag` is set on the node and on every ancestor up to the screen's root.
  bool IsOnScreenWith(const Node& node, bool Node::*flag) const;
  bool IsFrozen(const Node& node) const;
  // The laid-out text of a text node.
  const TextLayout& LayoutOf(const Node& node) const;

  Engine& engine;
  Tree tree;
  Ticker ticker{*this};
  Flights flights{*this};
  Dispatcher input{*this};

  std::shared_ptr<Node> screen_root;
  std::shared_ptr<Node> level_root;
  std::shared_ptr<Node> drag_carrier;
  // Loaded particle systems, videos, grids and animations by their `res`, so that scripts can copy them.
  StringMap<const ObjectData*> definitions;
  bool level_paused = false;
};

}  // namespace sb

/*
 * Looks up nodes and walks their parent links to answer questions that depend on ancestors.
 */
#include "engine/scene/world.h"

namespace sb {

Node* World::Require(std::string_view name) const {
  Node* node = tree.Find(name);
  // A name that is empty, nameless or once deleted gives null without a report.
  if (!node && !name.empty() && !Tree::IsNameless(name) && !tree.WasDeleted(name)) {
    engine.log.ReportMissing(Missing::kObject, name);
  }
  return node;
}

bool World::IsOnScreenWith(const Node& node, bool Node::*flag) const {
  // A detached node fails too, since its chain ends before the screen's root.
  for (const Node* link = &node; link && link->*flag; link = link->parent) {
    if (link == screen_root.get()) return true;
  }
  return false;
}

bool World::IsFrozen(const Node& node) const {
  for (const Node* link = &node; link; link = link->parent) {
    // The level pause reaches only nodes below the level root and that root itself.
    if (!link->active || (level_paused && link == level_root.get())) return true;
  }
  return false;
}

const TextLayout& World::LayoutOf(const Node& node) const {
  return node.text->Layout(engine.strings, engine.platform.fonts);
}

}  // namespace sb

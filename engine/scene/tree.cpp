/*
 * Holds the nodes in a map of shared pointers, while parent and child links are plain pointers.
 * Changes to those links therefore go through Attach, Detach and Release, which also empty
 * by_depth when the children change.
 */
#include "engine/scene/tree.h"

#include <utility>

namespace sb {

Node* Tree::Find(std::string_view name) const {
  const auto found = nodes_.find(name);
  return found == nodes_.end() ? nullptr : found->second.get();
}

Node& Tree::Create(const std::string& name, ObjectKind kind) {
  auto node = std::make_shared<Node>();
  node->kind = kind;
  node->serial = ++last_serial_;
  node->name = IsNameless(name) ? kNamelessMark + std::to_string(node->serial) : name;
  if (kind == ObjectKind::kText || kind == ObjectKind::kTextEdit) {
    node->text = std::make_unique<TextBlock>();
    node->text->Edit().literal = kind == ObjectKind::kTextEdit;
  }
  // Must precede the insertion, which would drop the old node while its parent and children still
  // pointed to it.
  if (Node* earlier = Find(node->name)) Delete(*earlier);
  return *(nodes_[node->name] = node);
}

void Tree::Delete(Node& node) {
  Detach(node);
  Release(node);
}

void Tree::Release(Node& node) {
  // Empties the list first, so a node kept alive by someone's shared pointer has no links to
  // released children.
  for (Node* child : std::exchange(node.children, {})) Release(*child);
  node.by_depth.clear();
  node.parent = nullptr;
  node.deleted = true;
  if (!IsNameless(node.name)) deleted_names_[node.name] = true;
  // This may destroy the node, so nothing may touch it afterwards.
  nodes_.erase(nodes_.find(node.name));
}

void Tree::Attach(Node& node, Node& parent) {
  if (parent.IsInside(node)) return;
  // Attaching to the present parent again moves the node to the end of the children.
  Detach(node);
  node.parent = &parent;
  parent.children.push_back(&node);
  parent.by_depth.clear();
}

void Tree::Detach(Node& node) {
  if (!node.parent) return;
  ++detachments_;
  std::erase(node.parent->children, &node);
  node.parent->by_depth.clear();
  node.parent = nullptr;
}

}  // namespace sb

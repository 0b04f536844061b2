#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/string_map.h"
#include "engine/scene/node.h"

namespace sb {

// Owns a level's nodes, by name. Deleting frees the names at once; whoever must survive a handler
// that deletes its node holds a shared pointer and tests `deleted`.
class Tree {
 public:
  // Artwork that no script addresses gets a name that begins with this mark.
  static constexpr char kNamelessMark = '~';
  static bool IsNameless(std::string_view name) { return name.starts_with(kNamelessMark); }

  Node* Find(std::string_view name) const;
  bool WasDeleted(std::string_view name) const { return deleted_names_.contains(name); }
  std::size_t Size() const { return nodes_.size(); }

  // Deletes an earlier node of that name. A nameless node gets a fresh name.
  Node& Create(const std::string& name, ObjectKind kind);
  void Delete(Node& node);
  // Refuses to hang a node under itself.
  void Attach(Node& node, Node& parent);
  void Detach(Node& node);
  // Changes whenever a node leaves its parent.
  std::size_t Detachments() const { return detachments_; }

 private:
  void Release(Node& node);

  StringMap<std::shared_ptr<Node>> nodes_;
  StringMap<bool> deleted_names_;
  std::uint64_t last_serial_ = 0;
  std::size_t detachments_ = 0;
};

}  // namespace sb

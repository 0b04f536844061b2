#pragma once

#include <string>
#include <vector>

#include "game/context.h"

namespace sb {

// Small tools for the object tree.
class ObjectTools : public Service {
 public:
  using Service::Service;

  // The nearest zone, room, mini-game, hidden-object scene or close-up above the object; "" for none.
  std::string ObjGetOwnerZzRmMgHo(const std::string& object) const;
  // Logs the subtree, one object a line.
  void ShowObjTree(const std::string& object, const std::vector<Prop>& properties = {}) const;
  void ShowObjTree(const std::string& object, Prop property) const;
  // Replaces a tagged object by an empty node for the clips to drive.
  void TagedObjDel(const std::string& object);
  // Gives the object's direct children a grey level.
  void SetRmColor12(const std::string& object, float grey, bool animate = false);
};

}  // namespace sb

#pragma once

#include <string>

#include "game/context.h"

namespace sb {

struct CopyGrid {
  int rows = 1;
  int columns = 1;
  int step_y = 0;
  int step_x = 0;
};

// Builds objects at run time, mostly by copying those that the scene data holds.
class ObjectCopies : public Service {
 public:
  using Service::Service;

  Obj ObjCreate(const std::string& name, ObjectKind kind, const std::string& parent,
                const Properties& properties = {});
  // Makes `target` with every property and handler of `source`, but without its children.
  Obj CopyObj(const std::string& source, const std::string& target, ObjectKind kind = ObjectKind::kSprite,
              const std::string& parent = "");
  // Makes members 2 to `count` of a row from the tree of member 1, whose names all carry the index "1".
  void CopyStruct(const std::string& source, int count, int step_x = 0);
  // The same for a grid, whose first member carries "1_1".
  void CopyStruct(const std::string& source, const CopyGrid& grid);
};

}  // namespace sb

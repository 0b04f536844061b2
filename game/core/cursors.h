#pragma once

#include <map>
#include <string>

#include "game/context.h"

namespace sb {

// The level's cursors by name. The engine numbers them from 0 in the order they are loaded, and scripts
// choose them by name, so this keeps the one mapped to the other.
class Cursors : public Service {
 public:
  using Service::Service;

  // Answers the number that the name now has.
  int CursorLoad(const std::string& name, const std::string& picture, int system_cursor);
  void SelectDefaultCursor() const;

 private:
  std::map<std::string, int> cursor_numbers_;
};

}  // namespace sb

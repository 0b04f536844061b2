#include "game/core/cursors.h"

#include "game/core/name_guard.h"
#include "game/hubs.h"

namespace sb {

int Cursors::CursorLoad(const std::string& name, const std::string& picture, int system_cursor) {
  if (!cursor_numbers_.contains(name)) GuardPublishedName(engine.log, name);
  return cursor_numbers_[name] = engine.LoadCursor(picture, system_cursor);
}

// The default is also what shows where the thing under the pointer is deleted.
void Cursors::SelectDefaultCursor() const {
  engine.SetRestingCursor(CURSOR_DEFAULT);
  engine.SetCursor(CURSOR_DEFAULT);
}

}  // namespace sb

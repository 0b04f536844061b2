#include "game/core/cursors.h"

#include "game/core/name_guard.h"
#include "game/hubs.h"

namespace sb {

int Cursors::CursorLoad(const std::string& name, const std::string& picture, int system_cursor) {
  if (!cursor_numbers_.contains(name)) GuardPublishedName(engine.log, name);
  return cursor_numbers_[name] = engine.LoadCursor(picture, system_cursor);
}

std::optional<int> Cursors::FindCursor(const std::string& name) const {
  const auto found = cursor_numbers_.find(name);
  if (found == cursor_numbers_.end()) return std::nullopt;
  return found->second;
}

void Cursors::SelectDefaultCursor() const { engine.SetCursor(CURSOR_DEFAULT); }

}  // namespace sb

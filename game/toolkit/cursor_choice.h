#pragma once

#include "game/context.h"
#include "game/services/cursor_kind.h"

namespace sb {

// How scripts choose the cursor: the game mode may forbid special ones, and the companion's depend on
// the chapter and on whether the companion is ready.
class CursorChoice : public Service {
 public:
  using Service::Service;

  void ShCur(CursorKind kind);
  void SetCursor(CursorKind kind) { ShCur(kind); }
};

}  // namespace sb

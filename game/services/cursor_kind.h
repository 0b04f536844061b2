#pragma once

namespace sb {

// The game's cursors, in the order they are loaded at every level start. HELPER1 is the companion of
// the main story, HELPER2 the one of the bonus chapter.
enum CursorKind : int {
  CURSOR_NULL,
  CURSOR_DEFAULT,
  CURSOR_LOUPE,
  CURSOR_GET,
  CURSOR_HAND,
  CURSOR_USE,
  CURSOR_DOWN,
  CURSOR_UP,
  CURSOR_LEFT,
  CURSOR_RIGHT,
  CURSOR_LOCK,
  CURSOR_TALK,
  CURSOR_HELPER1,
  CURSOR_HELPER1_DRAG,
  CURSOR_HELPER1_HOWER,
  CURSOR_HELPER2,
  CURSOR_HELPER2_DRAG,
  CURSOR_HELPER2_HOWER
};

}  // namespace sb

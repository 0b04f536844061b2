/*
 * Passes a requested cursor through three replacements in a fixed order, so the chapter's swap
 * works on what the mode and the helper's input have left.
 */
#include "game/toolkit/cursor_choice.h"

#include "game/hubs.h"

namespace sb {
namespace {

CursorKind ForBonusChapter(CursorKind kind) {
  switch (kind) {
    case CURSOR_HELPER1:
      return CURSOR_HELPER2;
    case CURSOR_HELPER1_DRAG:
      return CURSOR_HELPER2_DRAG;
    case CURSOR_HELPER1_HOWER:
      return CURSOR_HELPER2_HOWER;
    default:
      return kind;
  }
}

}  // namespace

void CursorChoice::ShCur(CursorKind kind) {
  if (!profile_state.Allows(Aid::kCursor)) kind = CURSOR_DEFAULT;
  // The drag and hover kinds skip this check.
  if (kind == CURSOR_HELPER1 && !scene["int_helper"].Input()) kind = CURSOR_USE;
  if (prg.current == ProgressType::kExt) kind = ForBonusChapter(kind);
  engine.SetCursor(kind);
}

}  // namespace sb

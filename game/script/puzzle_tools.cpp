#include "game/script/puzzle_tools.h"

#include <utility>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {

SavedValue ReadPuzzleState(const Context& context, const std::string& step) {
  const ProgressEntry* entry = context.cmn.FindEntry(step);
  return entry ? entry->state : SavedValue();
}

void WritePuzzleState(const Context& context, const std::string& step, SavedValue state) {
  if (ProgressEntry* entry = context.cmn.FindEntry(step)) entry->state = std::move(state);
}

void WarnOfDamagedBoard(const Context& context, const std::string& step) {
  context.engine.log.Trace("WARNING: the saved board of " + step + " cannot be played on; it starts again");
}

void BindPiece(const Context& context, const std::string& object, Callback press) {
  BindCursor(context.ld, context.scene[object], CURSOR_HAND).On(Event::kPress, std::move(press));
}

}  // namespace sb

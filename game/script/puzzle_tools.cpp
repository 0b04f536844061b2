#include "game/script/puzzle_tools.h"

#include <utility>

#include "game/hubs.h"

namespace sb {

SavedValue ReadPuzzleState(const Context& context, const std::string& step) {
  const ProgressEntry* entry = context.cmn.FindEntry(step);
  return entry ? entry->state : SavedValue();
}

void WritePuzzleState(const Context& context, const std::string& step, SavedValue state) {
  if (ProgressEntry* entry = context.cmn.FindEntry(step)) entry->state = std::move(state);
}

void BindPiece(const Context& context, const std::string& object, Callback press) {
  context.scene[object]
      .On(Event::kPress, std::move(press))
      .On(Event::kEnter, [&ld = context.ld] { ld.ShCur(CURSOR_HAND); })
      .On(Event::kLeave, [&ld = context.ld] { ld.ShCur(CURSOR_DEFAULT); });
}

}  // namespace sb

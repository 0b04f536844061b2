/*
 * Helpers shared by the puzzles: reading and writing a board's saved state in a step's progress
 * entry, and binding and pulsing the pieces.
 */
#include "game/script/puzzle_tools.h"

#include <cstddef>
#include <utility>

#include "game/hubs.h"
#include "game/toolkit/handlers.h"

namespace sb {
namespace {

constexpr float kPulseTime = 0.25f;  // Seconds to swell, and again to settle.
constexpr float kPulseScale = 1.2f;

}  // namespace

SavedValue ReadPuzzleState(const Context& context, const std::string& step) {
  const ProgressEntry* entry = context.cmn.FindEntry(step);
  // No entry reads as an empty value, which LoadPuzzleBoard answers with the default board and no
  // warning.
  return entry ? entry->state : SavedValue();
}

void WritePuzzleState(const Context& context, const std::string& step, SavedValue state) {
  // Without an entry the state is dropped; none is created here.
  if (ProgressEntry* entry = context.cmn.FindEntry(step)) entry->state = std::move(state);
}

void WarnOfDamagedBoard(const Context& context, const std::string& step) {
  context.engine.log.Trace("WARNING: the saved board of " + step + " cannot be played on; it starts again");
}

void BindPiece(const Context& context, const std::string& object, Callback press) {
  BindCursor(context.ld, context.scene[object], CURSOR_HAND).On(Event::kPress, std::move(press));
}

void PulsePieces(const Context& context, const std::vector<std::string>& pieces, Callback done,
                 const Callback& settled) {
  // The scale runs from 1 at 0 seconds to 1.2 at 0.25 and back to 1 at 0.5.
  const Keys pulse = {{0, Ease::kLinear, 1, 1},
                      {kPulseTime, Ease::kLinear, kPulseScale, kPulseScale},
                      {2 * kPulseTime, Ease::kLinear, 1, 1}};
  if (pieces.empty()) return;
  // Written as `piece + 1 < size` to leave out the last piece: of three, pieces 0 and 1 get
  // `settled` and piece 2 gets `done`, which therefore runs once.
  for (std::size_t piece = 0; piece + 1 < pieces.size(); ++piece)
    context.scene[pieces[piece]].Animate(kScale, pulse, settled);
  context.scene[pieces.back()].Animate(kScale, pulse, std::move(done));
}

}  // namespace sb

/*
 * Turns a slot's change of position into motion: ClassifyMove judges the move against the row's
 * window, and MoveSlot slides the slot by that answer, adding scale and fade at the window's
 * edges.
 */
#include "game/interface/inventory/slot_motion.h"

#include <utility>

namespace sb {

int VisibleSlots(const Config& config) {
  constexpr int kSlotsOfTray = 6;
  return static_cast<int>(config.Number("inventory_slots").value_or(kSlotsOfTray));
}

SlotMove ClassifyMove(const ItemRow& row, int from_position, int to_position) {
  if (from_position == to_position) return SlotMove::kPlain;
  // The target decides first: with a window of 3, a move from 2 to 3 leaves, 3 to 2 enters, and -1
  // to 3 also counts as leaving.
  if (!row.IsInView(to_position)) return SlotMove::kLeaving;
  return row.IsInView(from_position) ? SlotMove::kPlain : SlotMove::kEntering;
}

void MoveSlot(const Obj& slot, SlotMove move, float x, float seconds, Callback on_end) {
  // The end callback rides on the slide, the one animation that all three kinds of move share.
  slot.AnimateTo(Prop::kPosX, x, seconds, Ease::kInOut, std::move(on_end));
  if (move == SlotMove::kPlain) return;
  const float presence = move == SlotMove::kEntering ? 1 : 0;
  const Ease ease = move == SlotMove::kEntering ? Ease::kIn : Ease::kOut;
  slot.Animate(kScale, {{seconds, ease, presence, presence}})
      .AnimateTo(Prop::kAlpha, presence, seconds, ease);
}

void ZoomHolder(const Obj& holder, float scale, float seconds, Callback on_end) {
  holder.Animate(kScale, {{seconds, Ease::kInOut, scale, scale}}, std::move(on_end));
}

}  // namespace sb

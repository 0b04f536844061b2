#pragma once

#include "engine/base/config.h"
#include "engine/scene/obj.h"
#include "game/interface/inventory/item_row.h"

// How a row of slots moves, on the inventory bar and on the item panel alike.
namespace sb {

// How a slot's move relates to the window.
enum class SlotMove { kPlain, kLeaving, kEntering };

// The size of the window.
int VisibleSlots(const Config& config);

SlotMove ClassifyMove(const ItemRow& row, int from_position, int to_position);
// A slot that leaves the window shrinks and fades as it goes, and one that enters does the reverse.
void MoveSlot(const Obj& slot, SlotMove move, float x, float seconds, Callback on_end);
void ZoomHolder(const Obj& holder, float scale, float seconds, Callback on_end);

}  // namespace sb

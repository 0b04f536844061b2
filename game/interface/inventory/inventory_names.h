#pragma once

#include <string>

#include "game/core/names.h"

namespace sb {

inline constexpr char kSlotPrefix[] = "hub_int_inventory_";

inline constexpr char kInventoryTray[] = "spr_int_inventory";

// A held item "inv_fuse" hangs in three nested objects, each moved by something else.

// Placed in the row, and shrunk away when it scrolls out of view.
inline std::string SlotOf(const std::string& item) { return kSlotPrefix + GetObjectName(item); }
// What flights aim at; it waits at scale 0 for the item's first fly-in.
inline std::string HomeOf(const std::string& item) { return "sub_int_inventory_" + GetObjectName(item); }
// Zooms under the pointer, and leaves the slot while the item is dragged.
inline std::string HolderOf(const std::string& item) { return "itm_int_inventory_" + GetObjectName(item); }

// The plate that names the item above the bar as it is taken up.
inline std::string NamePlateOf(const std::string& item) { return "pop_" + item; }

enum class Side { kLeft, kRight };

inline std::string ToString(Side side) { return side == Side::kLeft ? "left" : "right"; }
inline std::string ArrowZone(Side side) { return "obj_int_inventory_btn_" + ToString(side); }
inline std::string ArrowPicture(Side side, const std::string& state) {
  return "spr_int_inventory_btn_" + ToString(side) + "_" + state;
}

}  // namespace sb

#pragma once

#include <string>

#include "game/context.h"

namespace sb {

class InventoryModule;

// Routes an item dropped on the scene: to the step that it performs, through the gate that leads there,
// or to an answer for a wrong use.
class ItemUse : public Service {
 public:
  using Service::Service;

  bool UseItemLock = false;        // Every drop is a wrong use.
  bool UseItemGotoZzLock = false;  // A drop on a gate does not open it.

  // Runs the action named like the step, with the item as its sender. The item stays in the inventory.
  void UseItem(const std::string& item);
  void UseItemWrong(const std::string& item);
  // Whether the item lies over a place that takes input: in the room or the open zone, or in a compound item.
  bool ApplyCheck(const std::string& item, const std::string& place, bool in_zone) const;
  bool ObjIntersectCheck(const std::string& item, const std::string& place) const;
  // Takes the item ("inv_" may be left off) out of the inventory when it has no use left, counting
  // "use_<suffix>" as done. True when it did, except for an item with a single use.
  bool ProcessMultiUseAll(const std::string& item, const std::string& suffix = "");

  // Null when the level has none.
  InventoryModule* GetInventoryModule() const;
};

}  // namespace sb

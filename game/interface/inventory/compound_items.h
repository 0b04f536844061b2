#pragma once

#include <string>

#include "engine/base/callback.h"
#include "game/context.h"

namespace sb {

// The `room` of every hint row inside a compound item.
inline constexpr char kCompoundItemRoom[] = "inv_complex_inv";

// Items that open into a small place of their own, "inv_complex_<item>".
class CompoundItems : public Service {
 public:
  using Service::Service;

  // Opens the close-up of an item ("musicbox1"), or closes the one that is open.
  void ShowComplexItem(const std::string& item_word);
  void HideComplexItem();
  // Adds an item that is opened instead of dragged.
  void InventoryComplexItemAdd(const std::string& item, const std::string& scene_object = "",
                               const Callback& on_arrival = {});
  // The open close-up, else the zone in front, else the room.
  std::string GetCurrentPlace() const;
};

}  // namespace sb

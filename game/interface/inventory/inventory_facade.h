#pragma once

#include <optional>
#include <string>

#include "engine/base/callback.h"
#include "game/context.h"

namespace sb {

inline constexpr char kInventoryRow[] = "obj_int_inventory";  // The parent of every slot container.

// How the rest of the game reaches the inventory bar and its pin button. Items are named by their
// object, "inv_" and a word.
class InventoryFacade : public Service {
 public:
  using Service::Service;

  // With a scene object, that object turns into the item and flies in, and `on_arrival` runs when it has
  // landed; without one the item shows, and `on_arrival` runs, at once. Within `LoadStandalone` it only
  // deletes the scene object.
  void InventoryItemAdd(const std::string& item, const std::string& scene_object = "",
                        const Callback& on_arrival = {});
  void InventoryItemRemove(const std::string& item);
  bool InventoryHolds(const std::string& item) const;
  // Scrolls the item into view without opening the bar.
  void InventoryShowObject(const std::string& item);

  void InventoryOpen();
  void InventoryClose();
  // Plays the slide-in alone. The bar does not count as open, so nothing closes it again by itself.
  void InventorySlideIn();
  // Opens an auto-hiding bar for a tutorial, and releases it.
  void InventoryTempLock(bool on);

  // With `force`, turning auto-hide off opens the bar without a slide.
  void InventoryAutoHideSet(bool autohide, bool force = false);
  bool InventoryAutoHideGet() const;  // True without a bar.
  void InventoryAutoHideSave();
  void InventoryAutoHideLoad();

  // Adds the pin button, which hangs inside the bar.
  void ButtonLockAdd(std::optional<float> layer = {});

 private:
  std::string last_picked_object_;
};

}  // namespace sb

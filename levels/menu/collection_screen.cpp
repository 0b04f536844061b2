/*
 * Remembers the room to return to from a collection screen, and hides the HUD or holds the map
 * while it is open.
 */
#include "levels/menu/collection_screen.h"

#include "game/hubs.h"
#include "game/interface/map/int_map.h"

namespace sb {

void CollectionScreen::RememberWayBack() { current_room_ = common.GetCurrentRoom(); }

void CollectionScreen::GoBack() {
  // The fallback is stored too, so it stays the way back until RememberWayBack overwrites it.
  if (current_room_.empty()) current_room_ = "rm_extra";
  common.button_click_sound();
  common.GotoRoom(current_room_);
}

void CollectionScreen::ShowHud(std::span<const WidgetType> widgets, bool shown) {
  if (common.is_inmenunow) return;
  for (const WidgetType widget : widgets) {
    interface.WidgetSetVisible(widget, shown, /*fade=*/true);
    interface.WidgetSetInput(widget, shown);
  }
}

void CollectionScreen::HoldMap(bool hold) {
  if (auto* map = modules.Find<IntMapImpl>()) map->Bake(hold);
}

}  // namespace sb

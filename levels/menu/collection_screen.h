#pragma once

#include <span>
#include <string>

#include "game/interface/framework/widget_type.h"
#include "levels/menu/menu_screen.h"

namespace sb {

// What the achievements, the miniatures and the jigsaw share: the extras hub enters them in the menu, and a
// chapter enters them from its map or a notice, over the story room that they return to.
class CollectionScreen : public MenuScreen {
 public:
  using MenuScreen::MenuScreen;

 protected:
  // The room the exit leads back to; none is recorded in the menu, where it is the extras hub.
  void RememberWayBack();
  void GoBack();
  // Only a chapter has a HUD to put away.
  void ShowHud(std::span<const WidgetType> widgets, bool shown);
  // A chapter's map, open behind the screen, holds still until the screen closes.
  void HoldMap(bool hold);

 private:
  std::string current_room_;
};

}  // namespace sb

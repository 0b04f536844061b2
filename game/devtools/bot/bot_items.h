#pragma once

#include <map>
#include <string>

#include "game/devtools/bot/bot_part.h"

namespace sb {

// Brings inventory items into view, and drags things.
class BotItems : public BotPart {
 public:
  using BotPart::BotPart;

  // True when the item can be taken hold of; false when the bar was only just set moving towards it.
  bool BotInvObjShow(const std::string& item);
  // True when a use is under way or the bot waits for the item; false when the step must be given up.
  bool BotTryObjUse(const std::string& item, const std::string& place, const Callback& continuation);
  // Drags whatever lies at `take`, and lets its drop handler see it at `drop`.
  void BotMouseDragDrop(Vec2 take, Vec2 drop);
  // Only the pointer: press, move and release.
  void DragAsPlayer(Vec2 take, Vec2 drop) const;

 private:
  void TryObjDragDrop(const std::string& item, const std::string& place, const Callback& continuation);
  void WaitOrSwitchOn(const Obj& item, Prop flag, const std::string& flag_name);
  void PickUp(Vec2 take, Vec2 carry_to) const;
  void PutDown(const Obj& dragged, Vec2 point) const;

  std::string shown_item_;
  std::map<std::string, int> switched_off_attempts_;
};

}  // namespace sb

#pragma once

#include <string>
#include <vector>

#include "game/core/messages.h"
#include "game/devtools/bot/bot_part.h"

namespace sb {

// The bot's dealings with the hint.
class BotHints : public BotPart {
 public:
  using BotPart::BotPart;

  // Presses the hint once for each step and place, checks that it pointed at something, and takes the
  // teleport that it offers. True when something was pressed.
  bool BotTryHint(const std::string& step);
  // What the hint of the scene or puzzle on screen points at now. The button is not pressed, so the player's
  // record does not change.
  std::vector<HoHintTarget> Peek(const std::string& step);

 private:
  std::string last_place_;
  std::string last_step_;
};

}  // namespace sb

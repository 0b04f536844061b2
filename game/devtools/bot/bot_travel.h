#pragma once

#include <string>

#include "game/devtools/bot/bot_part.h"

namespace sb {

// Moves the bot towards a place, one gate, close button or inventory item at a time.
class BotTravel : public BotPart {
 public:
  using BotPart::BotPart;

  enum class Progress { kArrived, kUnderWay, kNoRoute };

  // Makes at most one move, whether or not its click gets through.
  Progress BotTryGoTo(const std::string& target);
  void BotInvComplexClose();
  void BotZzClose();

 private:
  // The cube room has no gate: its widget's button leads there.
  bool BotExceptionHandler(const std::string& target);
  void MoveFromZone(const std::string& zone, const std::string& target);
  void OpenItem(const std::string& item);
  Progress CrossGate(const std::string& target);
};

}  // namespace sb

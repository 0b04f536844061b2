#pragma once

#include <map>
#include <string>
#include <utility>

#include "game/devtools/bot/bot_part.h"

namespace sb {

// What the bot does besides the walkthrough, mostly to shake faults out: opening the map, quitting to the
// menu, touching everything. Each answers whether it acted.
class BotDetours : public BotPart {
 public:
  using BotPart::BotPart;

  bool BotTryMapClose();
  bool BotTryMapOpen(const std::string& step);
  // The level ends after a true answer; the bot of the menu comes back, by the note left in the record.
  bool BotTryForceQuit(const std::string& step);
  bool BotTryHoDialogClick(const std::string& step);
  bool BotTryUsePlaceClick(const std::string& place);
  bool BotTryTouch();
  bool BotTryMakeScreenshot();

 private:
  std::map<std::pair<std::string, std::string>, float> map_openings_;  // By step and place.
  std::map<std::string, int> touches_;
  int use_place_clicks_ = 0;
  int decisions_since_screenshot_ = 0;
};

}  // namespace sb

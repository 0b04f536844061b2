#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/devtools/bot/bot_part.h"
#include "game/hints/hint_table.h"

namespace sb {

// The questions that the bot asks about the walkthrough and about where it stands. "" means none.
class BotSurvey : public BotPart {
 public:
  using BotPart::BotPart;

  // The nearest step that can be done, else the first open one that was not passed over.
  std::string BotGetNextProgresName();
  std::string FirstOpenStep() const;
  // False when the step was passed over before.
  bool PassOver(const std::string& step) { return passed_over_.insert(step).second; }
  // Counts one more bot step spent on `step`, and answers whether that is too many in a row.
  bool BotIsStepChainLocked(const std::string& step);

  // The open close-up, else the top zone, else the room.
  std::string BotGetCurrentPlace() const;
  bool IsAtCredits() const;
  bool BotIsInPrgPlace(const std::string& step) const;
  // Where a step with a hint row is played; where an "opn_" step without one is.
  std::string PlaceOf(const std::string& step, const HintEntry& row);
  std::string RoomOpenedBy(const std::string& step) const;
  // The mini hidden-object scene that is open in a zone or in a compound item.
  std::string OpenMiniScene() const;

  bool BotIsObjInPrg(const std::string& object) const;
  bool BotIsAnyObjDraging() const;
  bool BotIsObjDragNow(const std::string& object) const;
  // What can be pressed in the current place, and is neither a way out nor part of the walkthrough.
  std::vector<std::string> BotToucherGetObjs() const;

 private:
  void ListTouchable(const std::string& root, std::vector<std::string>& list) const;

  std::set<std::string> passed_over_;
  std::string repeated_step_;
  int repeats_ = 0;
};

}  // namespace sb

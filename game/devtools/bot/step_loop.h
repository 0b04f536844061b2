#pragma once

#include <string>

#include "game/devtools/bot/bot_part.h"
#include "game/hints/hint_table.h"

namespace sb {

// The decisions of a run that gets through the chapter by any means, in their order: clear what is in the
// way, let a handler or the hint act, notice that it is stuck, travel, and play the next step.
class StepLoop : public BotPart {
 public:
  using BotPart::BotPart;

  void Step();

 private:
  void MeetLock();
  void MeetEnd(const std::string& bonus_line, const std::string& stop_line);
  // These answer whether they acted, and leave the wait to `Step`.
  bool AnswerTutorial();
  bool RunForceHandler(const std::string& step);
  bool WaitForDraggedObject();
  bool ExecuteActionHandler(const std::string& step);

  void Decide(const std::string& step);
  void PlayRow(const std::string& step, const HintEntry& row);
  void OpenRoom(const std::string& step);
  // False when the bot is there already; otherwise the bot step is dealt with.
  bool TravelTo(const std::string& place, const std::string& step);
  bool BotStopOnMg(const std::string& step);
  std::string PreviousStep(const std::string& when_none) const;

  int drag_waits_ = 0;
};

}  // namespace sb

#pragma once

#include <string>

#include "game/devtools/bot/bot_controller.h"
#include "levels/levelext/devtools/bonus_bot.h"

namespace sb {

// Teaches the test bot the puzzles of the main story, and has `BonusBot` teach it those of the bonus
// chapter.
class StoryBot : public BotControllerImpl {
 public:
  using BotControllerImpl::BotControllerImpl;

  void Init(BotController& botcontroller) override;

 private:
  // One move with the brush towards the finished portrait in the toy store's window.
  bool Paint(BotRun& bot);
  // Picks the street's fountain pen up and rubs it over the sheet, a stroke a call.
  bool Rub(BotRun& bot);

  bool rubbing_right_ = false;
  // One move on the ring lock in Jacob's garage: a click on a piece, or a ring held until one lines up.
  bool TurnRings(BotRun& bot);
  void HoldRing(const std::string& task, Vec2 point, int polls_left);

  bool holding_ring_ = false;
  // One move through the fax's glass in Sam's office: a slider towards the next thing, or a press on it.
  bool SearchFaxGlass(BotRun& bot);

  BonusBot bonus_{*this};
};

}  // namespace sb

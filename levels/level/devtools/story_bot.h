#pragma once

#include "game/devtools/bot/bot_controller.h"

namespace sb {

// Teaches the test bot the puzzles of the main story.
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
};

}  // namespace sb

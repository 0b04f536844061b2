#pragma once

#include <string>

#include "game/devtools/bot/bot_controller.h"

namespace sb {

// Teaches the test bot the puzzles of the main story and of the bonus chapter.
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
  // One firefly on the tailor's sewing machine carried into the lamp of its colour.
  bool CarryFirefly(BotRun& bot);
  // One press on the angels of Juscelina's chest.
  bool TurnAngels(BotRun& bot);
  // One move on the lock of the park's gates: a button, a ball, a freed piece, the key or an arrow.
  bool OpenLock(BotRun& bot);
  // One stroke of the swim through the park's ditch.
  bool Swim(BotRun& bot);
  // One move of the needle over the embroidery in Juscelina's sewing box.
  bool Stitch(BotRun& bot);
  // One gift's piece carried to its spot under the park's spruce.
  bool PlaceGift(BotRun& bot);
  // One press on a figure of the balance riddle in the mayor's office.
  bool SwapFigures(BotRun& bot);
  // One slide of the mosaic in the bonus chapter's cave.
  bool SlideMosaic(BotRun& bot);
};

}  // namespace sb

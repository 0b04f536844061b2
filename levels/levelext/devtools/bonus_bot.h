#pragma once

#include "game/devtools/bot/bot_controller.h"

namespace sb {

// Teaches the test bot the puzzles of the bonus chapter: what each one's hint row does not explain, played
// a move a call through the pointer.
class BonusBot : public Service {
 public:
  using Service::Service;

  void Teach(BotController& botcontroller);

 private:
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
  // One slide of the mosaic in the cave.
  bool SlideMosaic(BotRun& bot);
};

}  // namespace sb

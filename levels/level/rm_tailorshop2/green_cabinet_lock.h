#pragma once

#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_tailorshop2/press_order.h"

namespace sb {

// The green cabinet's four buttons under its painting, in the same order as the sewing machine's keys. A
// pressed button sinks out of sight; one that leaves the order brings them all back under a red light.
// It is its own view.
class GreenCabinetLock : public InteractivePuzzle<PressOrderRules>, PuzzleView<PressOrderRules> {
 public:
  explicit GreenCabinetLock(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;
  void Finish() override;

  PuzzleView<PressOrderRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& button, const Board& to, Callback done) override;

  void ShowWrong(const Board& pressed, Callback done);
};

}  // namespace sb

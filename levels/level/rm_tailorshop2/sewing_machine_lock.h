#pragma once

#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_tailorshop2/press_order.h"

namespace sb {

// The sewing machine's four stitch keys, played on the zone's picture once the copper rod is in. A key
// goes down when pressed and stays down while the order is right; a key that leaves the order makes all
// four flash red and rise again. It is its own view.
class SewingMachineLock : public InteractivePuzzle<PressOrderRules>, PuzzleView<PressOrderRules> {
 public:
  explicit SewingMachineLock(const steps::Section& zone);

  // Using the copper rod always starts the keys up, whatever an earlier game left saved.
  steps::Act StartAfresh();

 private:
  void Build() override;
  void ShowHint() override;

  PuzzleView<PressOrderRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& key, const Board& to, Callback done) override;

  void ShowWrong(Callback done);
  void Light(int key, bool on);
};

}  // namespace sb

#pragma once

#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/levelext/rm_outsideparkext/keypad_rules.h"

namespace sb {

// The keypad of the safe in the park wall, built once the code's note is pinned beside it. Each right
// digit lights its lamp green; a wrong one lights red, the keypad flickers and the lamps go out. The
// fourth right digit dims the lamps, and the safe door swings open. It is its own view.
class Keypad : public InteractivePuzzle<KeypadRules>, PuzzleView<KeypadRules> {
 public:
  explicit Keypad(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;
  void Finish() override;

  PuzzleView<KeypadRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& digit, const Board& to, Callback done) override;

  void ShowWrong(Callback done);
  // A code keyed in whole but not yet opened, as when the game was left during the last fade.
};

}  // namespace sb

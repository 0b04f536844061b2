#pragma once

#include <optional>
#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_snowyalley2/gear_rules.h"

namespace sb {

// The gear mechanism under the frozen puddle's cap, played on the zone's overlay with the mini-game HUD. A
// press selects a gear (its blue ring lights), a press on another swaps the two, and a press on the selected
// one turns it a quarter. The selection is the puzzle's own, never saved: closing the overlay keeps it,
// leaving the zone forgets it. It is its own view.
class GearPuzzle : public ZoneMiniGame<GearRules>, PuzzleView<GearRules> {
 public:
  explicit GearPuzzle(const steps::Section& zone);

  // Every opening of the zone starts without a selection.
  void ForgetSelection();

 private:
  void Build() override;
  PuzzleView<GearRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& move, const Board& to, Callback done) override;
  void EndMove() override;

  void Press(int gear);
  void Hover(int gear, bool over) const;
  void Select(std::optional<int> gear);
  bool IsFinished(int gear) const;

  std::optional<int> selected_;
};

}  // namespace sb

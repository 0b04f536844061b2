#pragma once

#include <optional>

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_outsideentrance3/rubbing_rules.h"

namespace sb {

// The fountain pen rubbed over the blank sheet on the flowerbed. A press picks the pen up and the next puts
// it down; a player who keeps the button held and rubs puts it down by letting go. While it is held it
// follows the pointer, which lies on its barrel, and every tick in which it moves over the paper is one
// stroke that brings the code a little further out: first the graphite, then the numbers, which are
// plain only once the rubbing is done. Closing the zone puts the pen down. It is its own view.
class PenRubbing : public InteractivePuzzle<RubbingRules>, PuzzleView<RubbingRules> {
 public:
  explicit PenRubbing(const steps::Section& zone);

 private:
  void Build() override;
  void ShowHint() override;
  void Finish() override;

  PuzzleView<RubbingRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& strokes, const Board& to, Callback done) override;

  void Toggle();
  void PickUp();
  void Tick();
  // Back to its place on the bed, with the pointer's own shape again.
  void PutDown();
  Vec2 PointerOnBoard() const;

  Vec2 rest_{};
  bool held_ = false;
  Vec2 picked_at_{};                // Where the pointer was as the pen was picked up.
  bool rubbed_held_ = false;        // The button has been kept down and the pen moved since it was picked up.
  std::optional<Vec2> last_point_;  // Kept from one hold to the next.
};

}  // namespace sb

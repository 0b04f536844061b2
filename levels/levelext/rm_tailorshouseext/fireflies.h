#pragma once

#include <string>

#include "game/script/zone_puzzle.h"
#include "levels/levelext/rm_tailorshouseext/fireflies_rules.h"

namespace sb {

// The fireflies on the tailor's sewing machine, played on the zone's overlay with the mini-game HUD. The
// player carries one firefly at a time to one of the four lamps; each lamp glows in the colour of the two
// fireflies it takes, and every firefly in place lifts the dark a little. It is its own view.
//
// A firefly rides on a drag node of the overlay while it is carried, and at the drop goes back to its
// lamp or its home, whatever the rules said. From the winning drop on, nothing more is picked up.
class Fireflies : public ZoneMiniGame<FirefliesRules>, PuzzleView<FirefliesRules> {
 public:
  explicit Fireflies(const steps::Section& zone);

  // For the zone's `Open`: the overlay comes up by itself while the puzzle is unsolved.
  steps::Act Reopen();

 private:
  void Build() override;
  PuzzleView<FirefliesRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowRefusal(const Board& board, const Move& move, Callback done) override;

  void PickUp(int firefly);
  void Drop();
  // The lamp that a drop of the firefly counts on: its own when it touches it, else the first it touches.
  int LampUnder(int firefly) const;

  int carried_ = 0;  // The firefly on the pointer; 0 for none.
};

}  // namespace sb

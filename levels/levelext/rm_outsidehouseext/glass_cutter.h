#pragma once

#include "engine/math/geometry.h"
#include "game/script/counter_rules.h"
#include "game/script/zone_puzzle.h"

namespace sb {

// The glass cutter's place on the circle that it scores into the tailor's window: six points, counted
// from 1 at the rightmost and running clockwise. A cut runs it on to the next point; the circle is closed
// when the cutter is back at the sixth point after five cuts.
struct CutterRules : CounterRules<1, 6> {
  static constexpr int kPoints = kLast;

  // Where point `point` lies in the cutter's parent's coordinates.
  static Vec2 PointAt(int point);
};

// The glass cutter on the tailor's window. Each press on the glass runs the cutter one sixth of the way
// round; the fifth closes the circle, the cut glass drops out and the window opens onto the tailor's house.
// It is its own view.
class GlassCutter : public InteractivePuzzle<CutterRules>, PuzzleView<CutterRules> {
 public:
  explicit GlassCutter(const steps::Section& zone);

  // For the window's opening: a cut that was never made leaves no saved position; one that was made is
  // built, except on an expedition, which has no puzzles.
  void PrepareWindow();

 private:
  void Build() override;
  void ShowHint() override;
  void Finish() override;

  PuzzleView<CutterRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowBoard(const Board& from, const Board& to, Callback done) override;
  void ShowMove(const Board& from, const Move& cut, const Board& to, Callback done) override;

  // Sets the cutter on a point, with the sides scored on the way there.
  void PlaceCutter(int point) const;
};

}  // namespace sb

#pragma once

#include "game/script/zone_puzzle.h"
#include "levels/level/rm_mayusapartment3/maze_rules.h"

namespace sb {

// The coffee table's maze, played on its overlay with the mini-game HUD. The player drags the knob's grip;
// as it is dragged, the knob steps one cell at a time towards the pointer, along the axis on which the
// pointer is farther away. The knob lies in the maze's own frame, whose cells the plan gives. It is its own
// view.
class CoffeeTableMaze : public ZoneMiniGame<MazeRules>, PuzzleView<MazeRules> {
 public:
  explicit CoffeeTableMaze(const steps::Section& zone);

  // The step towards a pointer that lies `offset` away from the knob, in cells: none within the dead zone.
  static std::optional<MazeRules::Move> StepTowards(Vec2 offset);

 private:
  void Build() override;

  PuzzleView<MazeRules>& View() override { return *this; }
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& step, const Board& to, Callback done) override;

  void Follow();
  void PutGripOnKnob() const;
  Vec2 CellCentre(const MazeRules::Cell& cell) const;
  float DoorAngle(int door, int turns) const;
};

}  // namespace sb

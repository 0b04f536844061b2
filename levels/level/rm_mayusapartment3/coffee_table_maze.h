#pragma once

#include "engine/math/geometry.h"
#include "game/script/zone_puzzle.h"

namespace sb {

// The coffee table's maze, played on its overlay with the mini-game HUD. The player drags the knob's grip;
// at each drag event the knob creeps a little along one axis towards the pointer, unless the feeler sent
// ahead of it touches a wall or a door. Four plates turn doors as the knob runs onto them, and the knob on
// the golden catch wins. With the overlay put away, the table's glass shows the doors and the knob as they
// were left. The doors' turns and the knob's place live only on the scene: what is saved is the
// doors' start arrangement, which every build lays out again.
class CoffeeTableMaze : public ZoneMiniGameBase {
 public:
  explicit CoffeeTableMaze(const steps::Section& zone);

  // The unit step along x or y that a drag makes the knob at `knob` take towards the pointer at `cursor`,
  // both in the overlay's frame; (0, 0) for none.
  static Vec2 Direction(Vec2 cursor, Vec2 knob);

 private:
  void Build() override;
  void ResetBoard() override;
  void SkipBoard() override;
  bool AtAnswer() const override;

  void Press();
  void Drag();
  void Drop();
  void Creep(Vec2 cursor);
  bool FeelerTouches() const;
  void TreadPlates();
  void TurnDoors(int plate);
  void PutKnobOnStart() const;
  void SetDoorsAtStart() const;
  void PutFeelerAndGripOnKnob() const;
  // The table's glass shows the maze beneath it as the game leaves it.
  void ShowDoorOnGlass(int door) const;
  void ShowKnobOnGlass(Vec2 place) const;
  void WriteState() const;

  int held_plate_ = 0;  // The plate under the knob that has acted, 0 when none.
};

}  // namespace sb

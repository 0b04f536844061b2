#pragma once

#include <string>

#include "game/context.h"
#include "game/script/puzzle_view.h"
#include "levels/level/rm_busstop1/salt_box_board.h"

namespace sb {

// How the salt box's lock looks and sounds. The scene lays out its points and lines; this lights them and
// moves the marker.
class SaltBoxView : public Service, public PuzzleView<SaltBoxRules> {
 public:
  using Service::Service;

  // The sprite that takes the pointer.
  static std::string Stud(int point);

  // Also makes the points take the pointer.
  void Show(const Board& board) override;
  void ShowMove(const Board& from, const Move& point, const Board& to, Callback done) override;
  void ShowRefusal(const Board& board, const Move& point, Callback done) override;
  // Fades over to the new board; a reset that has nothing to undo blinks the points instead.
  void ShowBoard(const Board& from, const Board& to, Callback done) override;

  void Light(int point, bool on);

 private:
  void BlinkPoints(Callback done);
  Vec2 PlaceOf(int point) const;
};

}  // namespace sb

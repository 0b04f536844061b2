#pragma once

#include <string>

#include "game/context.h"
#include "levels/level/rm_busstop1/salt_box_board.h"

namespace sb {

// How the salt box's lock looks and sounds. The scene lays out its points and lines; this lights them and
// moves the marker. Every show calls `on_end` when it is over.
class SaltBoxView : public Service {
 public:
  using Service::Service;

  // The sprite that takes the pointer.
  static std::string Stud(int point);

  void Build(const SaltBoxBoard& board);
  void Light(int point, bool on);

  void ShowMove(int line, int from, int to, const Callback& on_end);
  void ShowRefusal(int point, const Callback& on_end);
  // Fades over to a board that no move led to.
  void ShowBoard(const SaltBoxBoard& board, const Callback& on_end);
  // The answer to a reset that has nothing to undo.
  void BlinkPoints(const Callback& on_end);

 private:
  Vec2 PlaceOf(int point) const;
};

}  // namespace sb

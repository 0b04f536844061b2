#pragma once

#include "game/script/counter_rules.h"

namespace sb {

// The rubbing over the blank sheet on the flowerbed: every stroke of the pen over the paper brings a little
// more of the code pressed into it to light, and after enough strokes it can be read. The board is the
// count of strokes; a move is the strokes made since the last look, one a tick, and a pen that did not move
// over the paper makes none.
// Six seconds of rubbing at the pen's pace; a look may count any number of strokes.
struct RubbingRules : CounterRules<0, 120, 120> {
  static constexpr int kStrokes = kLast;

  // How much of the code shows, from 0 to 1.
  static float Shown(const Board& board) { return static_cast<float>(board[0]) / kStrokes; }
};

}  // namespace sb

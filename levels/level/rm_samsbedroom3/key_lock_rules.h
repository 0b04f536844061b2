#pragma once

#include "game/script/dial_rules.h"
#include "game/script/puzzle_rules.h"

namespace sb {

// The rules of the bedside table's lock: three keys side by side, each standing at one of three heights, 1 at
// the top. A move presses one key, which drops to its next height, the lowest going back up to the top. The
// board is the three heights; pushing the keys into the lock only tests them and changes nothing. The right
// heights are drawn on the note in Sam's desk: the left key low, the middle one high, the right one between.
struct KeyLockRules : DialRules<KeyLockRules, 3, 3> {
  static constexpr int kKeys = kDials;
  static constexpr int kHeights = kHighest;

  static constexpr Board kDefault = {2, 3, 2};
  static constexpr Board kSolved = {3, 1, 2};
};

static_assert(PuzzleRules<KeyLockRules>);

}  // namespace sb

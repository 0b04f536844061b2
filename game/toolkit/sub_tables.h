#pragma once

#include "game/context.h"
#include "game/toolkit/collision.h"
#include "game/toolkit/debug_table.h"
#include "game/toolkit/math_table.h"
#include "game/toolkit/pool_table.h"
#include "game/toolkit/processor_clock.h"
#include "game/toolkit/quick.h"
#include "game/toolkit/stack.h"

namespace sb {

// The small tables of `ld`. The table utilities are templates and live apart, in "game/toolkit/table.h".
class SubTables : public Service {
 public:
  using Service::Service;

  QuickTable Quick{*this};
  MathTable Math{engine.random};
  CollisionTable Collision;
  PoolTable Pool{*this};
  DebugTable Debug{*this};
  DebugTable& Debag = Debug;  // The old spelling, which level scripts may still use.
  ProcessorClock Clock{*this};
  StackOf<Value> Stack;
};

}  // namespace sb

#pragma once

#include "engine/input/input.h"

namespace sb {

// A debugging switch of a level's input. While it is on, scripts can neither start a drag nor keep one alive,
// so that synthetic input never finds something unexpected on the pointer.
struct ScriptDrags {
  static ScriptDrags& Of(Input& input) { return dynamic_cast<ScriptDrags&>(input); }

  bool suspended = false;
};

}  // namespace sb

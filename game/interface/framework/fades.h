#pragma once

#include "engine/scene/obj.h"

namespace sb {

// Fades from the current alpha, and keeps the object visible until a fade-out has ended. In 0 seconds it
// happens at once. Either way an earlier fade is over.
void FadeVisibility(const Obj& object, bool visible, float seconds, Ease ease);

// Fades a highlight at one speed, so a reversed hover takes only the time that is left.
// `full_time` is for the whole range.
void FadeHighlight(const Obj& highlight, bool on, float full_time, Ease ease);

}  // namespace sb

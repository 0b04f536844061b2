#pragma once

#include "engine/scene/obj.h"

// The ways in which anything on screen fades.
namespace sb {

// From 0 to 1 and from 1 to 0, whatever the alpha was.
void FadeIn(const Obj& object, float seconds, Ease ease, Callback on_end = {});
void FadeOut(const Obj& object, float seconds, Ease ease, Callback on_end = {});
// From the present alpha, in the share of `full_time` that the distance takes.
void FadeOn(const Obj& object, float target, float full_time, Ease ease, Callback on_end = {});

// Fades from the current alpha, and keeps the object visible until a fade-out has ended. In 0 seconds it
// happens at once. Either way an earlier fade is over.
void FadeVisibility(const Obj& object, bool visible, float seconds, Ease ease);

// Fades a highlight at one speed, so a reversed hover takes only the time that is left.
// `full_time` is for the whole range.
void FadeHighlight(const Obj& highlight, bool on, float full_time, Ease ease);

}  // namespace sb

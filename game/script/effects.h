#pragma once

#include <string>

#include "engine/scene/property.h"
#include "game/script/stage.h"

// The stock effects: what a step leaves behind.
namespace sb::steps {

inline constexpr float kLastFrame = 999;  // Frames clamp, so this poses a clip at its end.

Effect Show(const std::string& object);
Effect Hide(const std::string& object);
Effect Delete(const std::string& object);
// Visible, taking input and active; or none of the three.
Effect Enable(const std::string& object);
Effect Disable(const std::string& object);
Effect SetInput(const std::string& object, bool input);
Effect Set(const std::string& object, const Properties& properties);

// Stands an animation on one frame of a clip, or leaves it looping one.
Effect Rest(const std::string& animation, const std::string& clip, float frame = kLastFrame);
Effect Loop(const std::string& animation, const std::string& clip);

// Switches off, for good, the gate that the owner location draws to a mini-game, from the mini-game whose
// rewards are all taken. The gate is the owner's, "gmg_<owner>_<game>", and the content check looks for it in
// the owner's scene.
Effect CloseOwnersGate(const std::string& gate);
// The effect, on objects of another place's scene: a game's `OnPlace(Owner(), Hide(...))` hides a picture of
// its owner room, and the content check looks for it there.
Effect OnPlace(const std::string& place, const Effect& effect);
// Enables a "grm_" gate and starts its highlight.
Effect OpenPassage(const std::string& gate);
// Puts an item ("snowball") into the inventory from a scene object, as the reward of a win.
Effect Grant(const std::string& item, const std::string& from_object);

// Only when all those steps are done, or only while one of them is not.
Effect When(const Names& steps_done, const Effects& effects);
Effect Unless(const Names& steps_done, const Effects& effects);

}  // namespace sb::steps

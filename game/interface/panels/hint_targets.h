#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene.h"
#include "game/core/messages.h"

namespace sb {

// Whether the group has objects, all of which take input.
bool IsHintable(const Scene& scene, const std::vector<std::string>& group);

// Where a hint sparkles for "spr_toys1_aaa": at "obj_toys1_aaa_hint" if the scene has such a point, else on
// the object itself.
HoHintTarget HintTargetFor(const Scene& scene, const std::string& object);

// The objects of a scene's own panel say so in their names.
bool IsOnTaskPanel(const std::string& object);

}  // namespace sb

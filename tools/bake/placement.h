#pragma once

#include <optional>

#include "engine/assets/scene_data.h"
#include "tools/bake/attributes.h"

namespace sb::bake {

// Where an object's element puts it.
struct Placement {
  Pose pose;                      // Position, angle and scale in its parent.
  Transform frame;                // From the object's coordinates to the file's.
  Transform from_drawing;         // From the coordinates its author wrote in to the object's.
  std::optional<Rect> zone;       // Its shape, when it is an invisible input area.
  bool origin_is_chosen = false;  // Rather than being just wherever the surroundings have theirs.
};

// With `keep_scale` off the pose gets scale 1. Whatever of the transform the pose does not hold, a skew
// too, ends up in the pictures and children, since those are measured against `frame`.
Placement Place(Attributes& attributes, ObjectKind kind, const Transform& parent_frame, bool keep_scale);

}  // namespace sb::bake

#pragma once

#include "engine/assets/scene_data.h"
#include "tools/bake/svg_file.h"

namespace sb::bake {

// The element's `data-fx`, on top of that of the preset it uses.
ParticleRecipe ReadRecipe(const Element& element, const ArtLibrary& library);

}  // namespace sb::bake

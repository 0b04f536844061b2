#pragma once

#include <string>

#include "engine/assets/scene_data.h"
#include "tools/bake/picture_store.h"

namespace sb::bake {

struct PreviewOptions {
  float zoom = 1;
  bool outlines = false;  // Marks input rectangles and the origins of named objects.
  bool all = false;       // Shows what is hidden at the start too.
  std::string only;       // Draws just this object and what is inside it.
  std::string clip;       // Poses the animations that have this clip.
  float frame = 0;        // Of that clip, and of videos.
};

// Draws the part `view` of a baked scene, from the very pictures that the game will use, as a PNG file.
// Texts are only sketched and tints left out: both are the game's own work.
void WritePreview(std::vector<ObjectData> objects, const Rect& view, const PreviewOptions& options,
                  const PictureStore& pictures, const fs::path& png);

}  // namespace sb::bake

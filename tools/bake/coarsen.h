#pragma once

#include <optional>

#include "tools/bake/image.h"

namespace sb::bake {

// A copy with far fewer pixels that looks the same when it is stretched back smoothly, as vignettes, glows
// and skies have. Nothing for an image with any detail.
std::optional<Image> Coarsened(const Image& image);

}  // namespace sb::bake

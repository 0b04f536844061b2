#pragma once

#include <string>

#include "tools/bake/files.h"
#include "tools/bake/image.h"

namespace sb::bake {

// The "Quite OK Image" format: lossless like PNG, but several times quicker to write and to read.
std::string EncodeQoi(const Image& image);

// For large opaque pictures, where it is a fraction of the size.
std::string EncodeJpeg(const Image& image);

Image LoadImage(const fs::path& path);

}  // namespace sb::bake

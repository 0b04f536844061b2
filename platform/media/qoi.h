#pragma once

#include <optional>
#include <string_view>

#include "platform/media/bitmap.h"

namespace sb {

// Reads the format that most baked pictures are in straight into a bitmap, which takes half the time and half
// the memory of going through a surface. Nothing when the bytes are cut short or are no such picture.
std::optional<Bitmap> DecodeQoi(std::string_view bytes);
// Straight into the bands of `BlankBands`, so that a large picture is never whole.
std::optional<std::vector<Bitmap>> DecodeQoiInBands(std::string_view bytes);

}  // namespace sb

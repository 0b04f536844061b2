#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/media/bitmap.h"

namespace sb {

// Reads the format of the opaque baked pictures, the backdrops among them, row by row straight into the bands
// of `BlankBands`: going through a surface held the whole picture a second time in another form while it was
// decoded, in every decoder at once. Nothing when the bytes are damaged or in a form that it does not read.
std::optional<std::vector<Bitmap>> DecodeJpegInBands(std::string_view bytes);

}  // namespace sb

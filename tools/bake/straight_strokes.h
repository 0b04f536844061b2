#pragma once

#include <optional>
#include <string_view>

#include "engine/math/geometry.h"
#include "tools/bake/svg_file.h"

namespace sb::bake {

// The box of a path's ends and control points, or nothing when an arc may bend it out of that box or the
// data cannot be read. An empty path has an empty box at the origin.
std::optional<Rect> PathPointBox(std::string_view data);

// A gradient in its default units spans its shape's box, which a straight level or upright stroke leaves
// without width or height, so the stroke paints nothing. Fails when `file` has such strokes, naming each.
void RefuseStraightGradientStrokes(const SvgFile& file, const ArtLibrary& library);

}  // namespace sb::bake

#pragma once

#include <span>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/media/bitmap.h"

namespace sb {

// The part of each triangle that a band of its picture draws, as triangles whose texture coordinates lie in
// the band's own texture. Where two bands meet, both cut each edge at the same point, so that the pieces
// share their edges exactly and no pixel along the cut is drawn twice or left out. The first band takes all
// that lies above the picture and the last all below, as the whole picture's edge rows would.
void CutToBand(std::span<const Vertex> triangles, const BandPlace& band, std::vector<Vertex>& pieces);

}  // namespace sb

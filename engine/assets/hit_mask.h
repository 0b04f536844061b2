#pragma once

#include <cstddef>
#include <string>

#include "engine/math/geometry.h"

namespace sb {

// The shape of a picture: a coarse grid over it with one bit for each cell that holds any ink.
struct HitMask {
  int width = 0;
  int height = 0;
  std::string bits;

  bool At(int column, int row) const {
    const auto cell = static_cast<std::size_t>(row * width + column);
    return cell / 8 < bits.size() && ((bits[cell / 8] >> (cell % 8)) & 1) != 0;
  }

  // `uv` runs from 0,0 at the picture's top left to 1,1 at its bottom right.
  bool Covers(Vec2 uv) const {
    if (!(uv.x >= 0 && uv.x < 1 && uv.y >= 0 && uv.y < 1)) return false;
    return At(static_cast<int>(uv.x * static_cast<float>(width)),
              static_cast<int>(uv.y * static_cast<float>(height)));
  }
};

}  // namespace sb

#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/hit_mask.h"

namespace sb::bake {

struct PixelBox {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Pixels as cairo keeps them: 0xAARRGGBB, premultiplied.
struct Image {
  Image(int columns, int rows)
      : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows) {}

  std::uint32_t& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
  int Alpha(int x, int y) const { return static_cast<int>(At(x, y) >> 24); }
  PixelBox Box() const { return {0, 0, width, height}; }

  int width;
  int height;
  std::vector<std::uint32_t> pixels;
};

// Boxes that hold all the ink, each as tight as can be. With `split`, ink that wide empty gaps keep
// apart gets boxes of its own: scattered scenery then costs its own area, not the whole screen's.
std::vector<PixelBox> FindInk(const Image& image, bool split);

bool IsOpaque(const Image& image, const PixelBox& box);

// A copy of `box` with a clear border of that width round it.
Image CutOut(const Image& image, const PixelBox& box, int border);

HitMask MakeHitMask(const Image& image);

}  // namespace sb::bake

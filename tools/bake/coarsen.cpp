/*
 * Looks for the smallest copy of an image that can stand in for it. Each factor is tried by
 * shrinking the image, stretching the copy back with the same bilinear sampling and comparing the
 * result with the original, pixel by pixel.
 */
#include "tools/bake/coarsen.h"

#include <algorithm>
#include <cmath>

namespace sb::bake {
namespace {

// Largest first, so the first copy that passes is also the smallest.
constexpr int kFactors[] = {8, 4, 2};
constexpr int kShortestSide = 64;
constexpr float kMostError = 5;  // Of 255, in any part of any pixel.
constexpr int kShifts[] = {0, 8, 16, 24};

float Part(std::uint32_t pixel, int shift) { return static_cast<float>(pixel >> shift & 0xff); }

// Where the middle of a pixel falls among the pixels of the same picture at another size.
struct Between {
  Between(int index, int count, int other_count) {
    // Works from the middles of pixels: pixel 0 of 8 falls at 0.5 * 64 / 8 - 0.5 = 3.5 among 64,
    // halfway between pixels 3 and 4. The clamp keeps both neighbours inside the picture at its
    // edges.
    const float at = std::clamp((index + 0.5f) * other_count / count - 0.5f, 0.f, other_count - 1.f);
    first = static_cast<int>(at);
    second = std::min(first + 1, other_count - 1);
    share = at - first;
  }

  int first, second;
  float share;
};

// Filtered as the game filters.
float Sample(const Image& image, const Between& x, const Between& y, int shift) {
  const auto row = [&](int at) {
    const float left = Part(image.At(x.first, at), shift);
    return left + (Part(image.At(x.second, at), shift) - left) * x.share;
  };
  const float upper = row(y.first);
  return upper + (row(y.second) - upper) * y.share;
}

Image Shrunk(const Image& image, int factor) {
  // The division drops a remainder, so 100 pixels at factor 8 become 12. New pixels are zero,
  // which lets the four parts be merged in with `|=` below.
  Image small(image.width / factor, image.height / factor);
  for (int y = 0; y < small.height; ++y) {
    const Between row(y, small.height, image.height);
    for (int x = 0; x < small.width; ++x) {
      const Between column(x, small.width, image.width);
      for (const int shift : kShifts)
        small.At(x, y) |= static_cast<std::uint32_t>(Sample(image, column, row, shift) + 0.5f) << shift;
    }
  }
  return small;
}

bool LooksTheSame(const Image& small, const Image& image) {
  for (int y = 0; y < image.height; ++y) {
    const Between row(y, image.height, small.height);
    for (int x = 0; x < image.width; ++x) {
      const Between column(x, image.width, small.width);
      for (const int shift : kShifts) {
        // A single part of a single pixel that is too far off rejects the copy; errors are not
        // averaged.
        if (std::abs(Sample(small, column, row, shift) - Part(image.At(x, y), shift)) > kMostError)
          return false;
      }
    }
  }
  return true;
}

}  // namespace

std::optional<Image> Coarsened(const Image& image) {
  if (std::min(image.width, image.height) < kShortestSide) return std::nullopt;
  for (const int factor : kFactors) {
    if (Image small = Shrunk(image, factor); LooksTheSame(small, image)) return small;
  }
  return std::nullopt;
}

}  // namespace sb::bake

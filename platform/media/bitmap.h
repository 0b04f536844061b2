#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "engine/draw/draw_list.h"

namespace sb {

// Where a band of a picture lies in it: the band draws the picture's rows `first_row` to `end_row`, of
// `picture_rows`, and holds its rows `top` to `bottom`: a row of each neighbour beside those it draws, so
// that filtering across the cut reads what it reads in the whole picture.
struct BandPlace {
  int picture_rows = 0;
  int top = 0;
  int bottom = 0;
  int first_row = 0;
  int end_row = 0;
};

// Pixels in memory, row by row. Colours are premultiplied by their alpha, so that filtering leaves no dark
// fringe around a shape.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgba> pixels;
  std::optional<BandPlace> band;  // Only for a band of a larger picture.

  Bitmap() = default;
  Bitmap(int columns, int rows, Rgba fill = {0, 0, 0, 0});

  Rgba& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
  const Rgba& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
  int Pitch() const { return width * static_cast<int>(sizeof(Rgba)); }
};

// Multiplies two values that stand for 0 to 1 as 0 to 255.
constexpr uint8_t Modulate(unsigned a, unsigned b) {
  const unsigned product = a * b + 128;
  return static_cast<uint8_t>((product + (product >> 8)) >> 8);
}

constexpr Rgba Premultiplied(Rgba c) {
  return {Modulate(c.r, c.a), Modulate(c.g, c.a), Modulate(c.b, c.a), c.a};
}

// Safe to call from any thread. Nothing when the file is absent or damaged.
std::optional<Bitmap> DecodeBitmap(const std::filesystem::path& file);
// The same, but a picture too large to be made a texture in one go comes in bands from top to bottom
// (`BlankBands`); the baked formats are decoded straight into them, so that such a picture is never whole.
std::optional<std::vector<Bitmap>> DecodeInBands(const std::filesystem::path& file);
Bitmap Halved(const Bitmap& bitmap);
// For opaque bitmaps, such as a frame.
bool SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace sb

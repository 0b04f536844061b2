#pragma once

#include <memory>
#include <span>

#include "platform/media/bitmap.h"

namespace sb {

// A bitmap in the form that the canvas which made it draws from.
class Texture {
 public:
  explicit Texture(const Bitmap& bitmap)
      : size_(bitmap.width, bitmap.height), bytes_(bitmap.pixels.size() * sizeof(Rgba)), band_(bitmap.band) {}
  virtual ~Texture() = default;

  Vec2 Size() const { return size_; }
  size_t Bytes() const { return bytes_; }
  const std::optional<BandPlace>& Band() const { return band_; }

 private:
  Vec2 size_;
  size_t bytes_;
  std::optional<BandPlace> band_;
};

struct PixelRect {
  int x = 0, y = 0, w = 0, h = 0;
  bool operator==(const PixelRect&) const = default;
};

// A tint as `DrawTriangles` takes it. Adding light is blending that covers nothing, so it needs no mode of
// its own.
constexpr Rgba CanvasTint(Rgba color, bool additive) {
  if (color.a != 255) color = Premultiplied(color);
  if (additive) color.a = 0;
  return color;
}

// The little that differs between drawing on a graphics card and drawing in memory. Everything above it is
// shared, which is why a screenshot taken without a window looks like the window.
class Canvas {
 public:
  virtual ~Canvas() = default;

  // Null when the bitmap is too large for the device.
  virtual std::unique_ptr<Texture> Upload(Bitmap bitmap) = 0;

  // Starts a black frame. `lift` runs from -1 to 1 and takes each finished colour c to c + lift * c * (1 -
  // c): a gamma curve that needs nothing but blending.
  virtual void Begin(int width, int height, float lift) = 0;
  virtual void SetClip(const PixelRect& clip) = 0;
  // Three corners to a triangle, in pixels, tinted by way of `CanvasTint`.
  virtual void DrawTriangles(const Texture* texture, std::span<const Vertex> corners) = 0;
  virtual void End() = 0;
  virtual Bitmap ReadPixels() = 0;
};

}  // namespace sb

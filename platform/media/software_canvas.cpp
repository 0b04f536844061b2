/*
 * Draws textured, tinted triangles into a bitmap in memory. `Begin` sets up a black frame,
 * `DrawTriangles` blends into it in the order of the calls, and `End` brightens the finished frame
 * where a lift was asked for. A triangle is walked row by row between its edges; at every pixel
 * centre inside it the place in the texture is taken from linear slopes, the texture is filtered
 * there, and the tinted result is laid over the frame as premultiplied colour.
 */
#include "platform/media/software_canvas.h"

#include <array>
#include <bit>
#include <utility>

namespace sb {
namespace {

// A picture that is drawn from memory: the canvas keeps the pixels themselves.
struct SoftwareTexture : Texture {
  // The base is built first, while `pixels` still holds the picture; only then is it moved into
  // `bitmap`.
  explicit SoftwareTexture(Bitmap pixels) : Texture(pixels), bitmap(std::move(pixels)) {}
  Bitmap bitmap;
};

// A value that changes evenly over a triangle.
class Slope {
 public:
  // Solves for the change per pixel across and down from the differences along two sides. It
  // divides by `area`, so `DrawTriangle` must turn flat triangles away first. With corners at (0,
  // 0), (10, 0) and (0, 10) and values 0, 20 and 50, the value grows by 2 per pixel across and 5
  // down.
  template <class Pick>
  Slope(const Vertex& a, const Vertex& b, const Vertex& c, Pick pick)
      : origin_(a.position), at_origin_(pick(a)) {
    const Vec2 ab = b.position - a.position;
    const Vec2 ac = c.position - a.position;
    const float area = ab.x * ac.y - ab.y * ac.x;
    const float to_b = pick(b) - at_origin_;
    const float to_c = pick(c) - at_origin_;
    per_pixel_ = {(to_b * ac.y - to_c * ab.y) / area, (to_c * ab.x - to_b * ac.x) / area};
  }
  float At(float x, float y) const {
    return at_origin_ + per_pixel_.x * (x - origin_.x) + per_pixel_.y * (y - origin_.y);
  }
  // Rounds to the nearest. The clamp is needed because casting a float outside a byte's range is
  // undefined.
  uint8_t ByteAt(float x, float y) const {
    return static_cast<uint8_t>(std::clamp(At(x, y) + 0.5f, 0.f, 255.f));
  }

 private:
  Vec2 origin_;
  float at_origin_;
  Vec2 per_pixel_;
};

// Mixes two pixels, two of their four bytes at a time. `share` runs from 0 to 256.
uint32_t Mix(uint32_t from, uint32_t to, uint32_t share) {
  constexpr uint32_t kEven = 0x00FF00FF;
  constexpr uint32_t kHalf = 0x00800080;
  // Every byte has 16 bits to itself, and the sum is at most 255 * 256 + 128, so it cannot spill
  // into its neighbour. From 0 to 200 at a share of 64 it is (200 * 64 + 128) >> 8 = 50.
  const uint32_t even = (from & kEven) * (256 - share) + (to & kEven) * share + kHalf;
  const uint32_t odd = (from >> 8 & kEven) * (256 - share) + (to >> 8 & kEven) * share + kHalf;
  return (even >> 8 & kEven) | (odd & ~kEven);
}

// Works in 256ths of a texel, with texel centres at the halves: u = 0.5 in a picture 4 wide gives
// 1.5, or 384, which is texel 1 mixed evenly with texel 2. Places beyond the outer centres take
// the edge texel.
Rgba Sample(const Bitmap& picture, float u, float v) {
  const auto fixed_point = [](float share, int size) {
    return static_cast<int>(std::clamp(share * size - 0.5f, 0.f, size - 1.f) * 256);
  };
  const int x = fixed_point(u, picture.width);
  const int y = fixed_point(v, picture.height);
  const auto row = [&](int index) {
    const Rgba* texel = &picture.At(x >> 8, index);
    // The neighbour is read only where there is a fraction. The clamp leaves none at the last
    // column, nor at the last row below, so nothing outside the picture is read.
    return Mix(std::bit_cast<uint32_t>(texel[0]), std::bit_cast<uint32_t>(texel[(x & 255) != 0]), x & 255);
  };
  return std::bit_cast<Rgba>(Mix(row(y >> 8), row((y + 255) >> 8), y & 255));
}

// Expects a premultiplied texel, and scales down only what lies beneath. The sum is capped, since
// both parts together may pass 255. The alpha of `under` is left as it is.
void Blend(Rgba& under, Rgba texel, Rgba tint) {
  const unsigned kept = 255 - Modulate(texel.a, tint.a);
  const auto over = [&](uint8_t Rgba::*part) {
    under.*part =
        static_cast<uint8_t>(std::min(255, Modulate(texel.*part, tint.*part) + Modulate(under.*part, kept)));
  };
  over(&Rgba::r);
  over(&Rgba::g);
  over(&Rgba::b);
}

// The first pixel whose centre lies at or beyond `position`, kept within `first` to `first + count`.
int PixelFrom(float position, int first, int count) {
  // Used for starts and for ends, which makes ranges half open: an edge at 3.5 ends one triangle
  // before pixel 3 and starts its neighbour with it.
  return static_cast<int>(std::fmin(std::fmax(std::ceil(position - 0.5f), first), first + count));
}

float EdgeAt(Vec2 upper, Vec2 lower, float y) {
  return upper.x + (lower.x - upper.x) * (y - upper.y) / (lower.y - upper.y);
}

}  // namespace

std::unique_ptr<Texture> SoftwareCanvas::Upload(Bitmap bitmap) {
  return std::make_unique<SoftwareTexture>(std::move(bitmap));
}

void SoftwareCanvas::Begin(int width, int height, float lift) {
  frame_ = Bitmap(width, height, {0, 0, 0, 255});
  // Undoes any earlier clip, so `SetClip` has to follow `Begin`.
  clip_ = {0, 0, width, height};
  lift_ = lift;
}

void SoftwareCanvas::DrawTriangles(const Texture* texture, std::span<const Vertex> corners) {
  // The cast holds only for textures that came from this class's `Upload`.
  const Bitmap* picture = texture ? &static_cast<const SoftwareTexture*>(texture)->bitmap : nullptr;
  for (size_t i = 0; i + 2 < corners.size(); i += 3)
    DrawTriangle(picture, corners[i], corners[i + 1], corners[i + 2]);
}

void SoftwareCanvas::DrawTriangle(const Bitmap* picture, Vertex top, Vertex middle, Vertex bottom) {
  // Three swaps sort the corners from top to bottom; whole vertices move, so tint and texture
  // place go with them.
  if (middle.position.y < top.position.y) std::swap(top, middle);
  if (bottom.position.y < middle.position.y) std::swap(middle, bottom);
  if (middle.position.y < top.position.y) std::swap(top, middle);
  const Vec2 a = top.position, b = middle.position, c = bottom.position;
  // Turns away triangles whose area is zero, too tiny, infinite or not a number, as the slopes
  // divide by it.
  if (!std::isnormal((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x))) return;

  const auto slope = [&](auto pick) { return Slope(top, middle, bottom, pick); };
  const auto tint_slope = [&](uint8_t Rgba::*part) {
    return slope([part](const Vertex& at) { return at.color.*part; });
  };
  const Slope u = slope([](const Vertex& at) { return at.uv.x; });
  const Slope v = slope([](const Vertex& at) { return at.uv.y; });
  const Slope red = tint_slope(&Rgba::r), green = tint_slope(&Rgba::g), blue = tint_slope(&Rgba::b),
              alpha = tint_slope(&Rgba::a);
  const auto bits = [](const Vertex& at) { return std::bit_cast<uint32_t>(at.color); };
  const bool is_evenly_tinted = bits(top) == bits(middle) && bits(top) == bits(bottom);

  const int end_row = PixelFrom(c.y, clip_.y, clip_.h);
  for (int row = PixelFrom(a.y, clip_.y, clip_.h); row < end_row; ++row) {
    const float y = row + 0.5f;
    const float long_edge = EdgeAt(a, c, y);
    // The edge chosen is not level: a row centred above `b` has `a` at or above it, and any other
    // still has `c` below it. So `EdgeAt` does not divide by zero.
    const float short_edge = y < b.y ? EdgeAt(a, b, y) : EdgeAt(b, c, y);
    const int end_column = PixelFrom(std::max(long_edge, short_edge), clip_.x, clip_.w);
    for (int column = PixelFrom(std::min(long_edge, short_edge), clip_.x, clip_.w); column < end_column;
         ++column) {
      const float x = column + 0.5f;
      const Rgba texel = picture ? Sample(*picture, u.At(x, y), v.At(x, y)) : Rgba{};
      if (texel.a == 0) continue;
      Blend(frame_.At(column, row), texel,
            is_evenly_tinted
                ? top.color
                : Rgba{red.ByteAt(x, y), green.ByteAt(x, y), blue.ByteAt(x, y), alpha.ByteAt(x, y)});
    }
  }
}

void SoftwareCanvas::End() {
  if (lift_ == 0) return;
  std::array<uint8_t, 256> curve;
  // Black and white stay in place and the middle moves most: with a lift of 0.2, 100 becomes 100 +
  // 0.2 * 100 * 155 / 255, rounded to 112.
  for (int c = 0; c < 256; ++c) curve[c] = static_cast<uint8_t>(std::lround(c + lift_ * c * (255 - c) / 255));
  for (Rgba& pixel : frame_.pixels) pixel = {curve[pixel.r], curve[pixel.g], curve[pixel.b], 255};
}

}  // namespace sb

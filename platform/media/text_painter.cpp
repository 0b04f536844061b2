/*
 * Draws a text run as textured quads, the outline beneath the letters. `Draw` picks a raster size
 * from the viewport and the run's transform, `Rasterise` finds the textures of that size in the
 * cache or makes them, and the quads are then scaled to the exact transform and tinted. Colour is
 * no part of the cache key, so a run that only changes colour uses the same textures again.
 */
#include "platform/media/text_painter.h"

#include <array>

namespace sb {
namespace {

constexpr size_t kTextByteLimit = 12 << 20;
constexpr float kLargestPixelSize = 400;
// A text that grows or shrinks is rasterised at a few scales only, not anew on every frame.
constexpr float kScalesPerDoubling = 3;
constexpr float kSmallestScale = 0.25f;
constexpr float kTolerance = 0.001f;

float RasterScale(const Transform& transform) {
  const float scale =
      std::max({std::hypot(transform.a, transform.b), std::hypot(transform.c, transform.d), kSmallestScale});
  // Rounds up to the next third of a doubling, so that letters are shrunk rather than stretched:
  // 1.1 becomes 2^(1/3), about 1.26. The tolerance keeps a 1 with a slight rounding error from
  // going up a step.
  return std::exp2(std::ceil(std::log2(scale) * kScalesPerDoubling - kTolerance) / kScalesPerDoubling);
}

bool OnlyMoves(const Transform& t) {
  return std::abs(t.a - 1) + std::abs(t.b) + std::abs(t.c) + std::abs(t.d - 1) < kTolerance;
}

}  // namespace

TextPainter::TextPainter(Canvas& canvas, FontBook& fonts)
    : canvas_(canvas), fonts_(fonts), cache_(kTextByteLimit) {}

void TextPainter::Draw(const TextRun& run, bool additive, const Viewport& viewport) {
  // Written so that a size that is not a number is turned away too.
  if (run.text.empty() || !(run.size > 0)) return;
  const float pixels_per_unit =
      std::min(viewport.scale * RasterScale(run.transform), kLargestPixelSize / run.size);
  const float pixel_size = run.size * pixels_per_unit;
  const float outline = std::max(0.f, run.outline_size * pixels_per_unit);
  const int margin = static_cast<int>(std::ceil(outline)) + 1;

  const Vec2 corner = Vec2(-margin, fonts_.Top(run.font, pixel_size, run.text) - margin) / pixels_per_unit;
  Vec2 origin = viewport.ToScreen(run.transform.Apply(corner));
  // Texel on pixel, or the filter would blur it.
  if (OnlyMoves(run.transform)) origin = {std::round(origin.x), std::round(origin.y)};
  // Screen pixels to a texel: this makes up for the rounded scale and for the cap on the raster
  // size.
  const float texel = viewport.scale / pixels_per_unit;

  const TextureCache::Textures& layers = Rasterise(run, pixel_size, outline, margin);
  for (const auto& layer : layers) {
    const Vec2 across = Vec2(run.transform.a, run.transform.b) * (layer->Size().x * texel);
    const Vec2 down = Vec2(run.transform.c, run.transform.d) * (layer->Size().y * texel);
    const Rgba tint = CanvasTint(layer == layers.back() ? run.color : run.outline_color, additive);
    const auto at = [&](float u, float v) { return Vertex{origin + across * u + down * v, tint, {u, v}}; };
    canvas_.DrawTriangles(layer.get(),
                          std::array{at(0, 0), at(1, 0), at(1, 1), at(0, 0), at(1, 1), at(0, 1)});
  }
}

const TextureCache::Textures& TextPainter::Rasterise(const TextRun& run, float pixel_size, float outline,
                                                     int margin) {
  const std::array sizes = {pixel_size, outline};
  // The sizes go in as raw bytes of fixed length, so they cannot run into the font's name.
  key_.assign(reinterpret_cast<const char*>(sizes.data()), sizeof(sizes))
      .append(run.font)
      .append("\n")
      .append(run.text);
  if (const TextureCache::Textures* known = cache_.Find(key_)) return *known;

  TextureCache::Textures layers;
  Bitmap letters = fonts_.Draw(run.font, pixel_size, run.text, margin);
  if (!letters.pixels.empty()) {
    if (outline > 0) layers.push_back(canvas_.Upload(Outlined(letters, outline)));
    layers.push_back(canvas_.Upload(std::move(letters)));
    std::erase(layers, nullptr);
  }
  // An empty result is kept as well, so a text without any pixels is not rasterised again while
  // its entry lasts.
  return cache_.Add(key_, std::move(layers));
}

}  // namespace sb

/*
 * Paints a frame's commands in list order, as text or as triangles. The picture cache first finds
 * or waits for the pictures, then the canvas takes the drawing, clipped and placed in screen
 * pixels, and last the pictures and texts are told that the frame is over. The picture pointers
 * hold only until the cache's `EndFrame`, so nothing may be drawn after it.
 */
#include "platform/media/painter.h"

#include "platform/media/band_triangles.h"

namespace sb {
namespace {

constexpr float kNeutralGamma = 0.5f;
constexpr float kLiftPerGamma = 1.6f;
// Bilinear filtering starts to skip texels when they lie more than two to a pixel each way.
constexpr float kMostTexelsPerPixel = 2.2f * 2.2f;

// Rounds the edges rather than the size, so that rectangles that touch still do: x 0.4 with width
// 10.2 covers 0 to 11, and a neighbour from 10.6 starts at 11.
PixelRect Rounded(const Rect& rect) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  return {round(rect.x), round(rect.y), round(rect.x + rect.w) - round(rect.x),
          round(rect.y + rect.h) - round(rect.y)};
}

float DoubleArea(Vec2 a, Vec2 b, Vec2 c) {
  return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x));
}

// The largest version of a picture that filters cleanly on the first triangle.
const Texture* ChooseLevel(const TextureCache::Textures& levels, std::span<const Vertex> corners) {
  const float pixels = DoubleArea(corners[0].position, corners[1].position, corners[2].position);
  const float share = DoubleArea(corners[0].uv, corners[1].uv, corners[2].uv);
  if (pixels < 1) return levels.front().get();  // A collapsed cell of a grid says nothing about the rest.
  for (const auto& level : levels) {
    // A level of 1024 by 1024 over 256 by 256 pixels has 16 texels to a pixel, above the limit of
    // 4.84; one of 512 by 512 has 4 and is taken.
    if (share * level->Size().x * level->Size().y <= kMostTexelsPerPixel * pixels) return level.get();
  }
  return levels.back().get();
}

}  // namespace

Painter::Painter(Canvas& canvas, FontBook& fonts, const std::filesystem::path& asset_root,
                 size_t picture_byte_limit)
    : canvas_(canvas), pictures_(canvas, asset_root, picture_byte_limit), texts_(canvas, fonts) {}

void Painter::SetGamma(float gamma) {
  // A gamma of 0.5 gives no lift and 1 gives 0.8; the upper clamp takes hold from 1.125.
  lift_ = std::clamp((gamma - kNeutralGamma) * kLiftPerGamma, -1.f, 1.f);
}

void Painter::Paint(const DrawList& list, const Viewport& viewport, Patience patience) {
  const auto& picture_of_command = pictures_.BeginFrame(list, patience);

  canvas_.Begin(static_cast<int>(viewport.screen.x), static_cast<int>(viewport.screen.y), lift_);
  const PixelRect field = Rounded(viewport.area);
  PixelRect current_clip;
  for (size_t i = 0; i < list.commands.size(); ++i) {
    const DrawCommand& command = list.commands[i];
    const PixelRect clip =
        command.clip ? Rounded(viewport.ToScreen(*command.clip).Intersection(viewport.area)) : field;
    if (clip.w <= 0 || clip.h <= 0) continue;
    if (clip != current_clip) canvas_.SetClip(current_clip = clip);
    if (command.text_run >= 0) {
      texts_.Draw(list.text_runs[command.text_run], command.additive, viewport);
    } else {
      DrawTriangles(list, command, picture_of_command[i], viewport);
    }
  }
  canvas_.End();
  pictures_.EndFrame();
  texts_.EndFrame();
}

void Painter::DrawTriangles(const DrawList& list, const DrawCommand& command,
                            const TextureCache::Textures* parts, const Viewport& viewport) {
  // An empty list is a picture left out or unreadable, and draws nothing; a null one means
  // triangles without a texture.
  if (command.index_count < 3 || (parts && parts->empty())) return;
  corners_.clear();
  for (const int index : std::span(list.indices).subspan(command.first_index, command.index_count)) {
    const Vertex& vertex = list.vertices[index];
    corners_.push_back(
        {viewport.ToScreen(vertex.position), CanvasTint(vertex.color, command.additive), vertex.uv});
  }
  if (!parts || !parts->front()->Band()) {
    canvas_.DrawTriangles(parts ? ChooseLevel(*parts, corners_) : nullptr, corners_);
    return;
  }
  // Every band cuts its share out of the same corners, so `corners_` must stay whole until the
  // last one.
  for (const auto& band : *parts) {
    band_pieces_.clear();
    CutToBand(corners_, *band->Band(), band_pieces_);
    if (!band_pieces_.empty()) canvas_.DrawTriangles(band.get(), band_pieces_);
  }
}

}  // namespace sb

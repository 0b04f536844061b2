#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/picture_cache.h"
#include "platform/media/text_painter.h"

namespace sb {

// Without a graphics card textures count towards the process, which must stay under 400 MB in all. At 128 MiB
// a walked chapter waited for its zones' pictures twice as often: a room's own, its zones and the rooms it
// leads into no longer fit together.
inline constexpr size_t kPictureByteLimit = 160 << 20;

// Paints draw lists on a canvas, and keeps the pictures and texts they need.
class Painter {
 public:
  Painter(Canvas& canvas, FontBook& fonts, const std::filesystem::path& asset_root,
          size_t picture_byte_limit = kPictureByteLimit);

  // As in `Display`.
  void SetGamma(float gamma);

  void Paint(const DrawList& list, const Viewport& viewport, Patience patience = Patience::kWaitForAll);

  PictureCache& Pictures() { return pictures_; }
  const PictureCache& Pictures() const { return pictures_; }

 private:
  // `parts` are a picture's levels, or its bands, drawn as one picture.
  void DrawTriangles(const DrawList& list, const DrawCommand& command, const TextureCache::Textures* parts,
                     const Viewport& viewport);

  Canvas& canvas_;
  PictureCache pictures_;
  TextPainter texts_;
  float lift_ = 0;
  std::vector<Vertex> corners_;
  std::vector<Vertex> band_pieces_;
};

}  // namespace sb

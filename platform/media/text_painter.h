#pragma once

#include <string>

#include "platform/media/font_book.h"
#include "platform/media/texture_cache.h"
#include "platform/media/viewport.h"

namespace sb {

// Draws text runs. Each is rasterised once, in white, at the size it has on screen, and tinted as it is
// drawn.
class TextPainter {
 public:
  TextPainter(Canvas& canvas, FontBook& fonts);

  void Draw(const TextRun& run, bool additive, const Viewport& viewport);
  void EndFrame() { cache_.EndFrame(); }

 private:
  // The outline, if there is one, and then the letters.
  const TextureCache::Textures& Rasterise(const TextRun& run, float pixel_size, float outline, int margin);

  Canvas& canvas_;
  FontBook& fonts_;
  TextureCache cache_;
  std::string key_;  // Kept to save an allocation for every run.
};

}  // namespace sb

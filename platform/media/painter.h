#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/media/picture_decoder.h"
#include "platform/media/text_painter.h"

namespace sb {

inline constexpr size_t kPictureByteLimit = 384 << 20;

// Paints draw lists on a canvas, and keeps the pictures they need. Pictures are decoded off this thread; a
// frame waits for one that was not preloaded rather than show a hole.
class Painter {
 public:
  Painter(Canvas& canvas, FontBook& fonts, const std::filesystem::path& asset_root,
          size_t picture_byte_limit = kPictureByteLimit);

  // As in `Display`.
  void SetGamma(float gamma);
  void Preload(const std::vector<std::string>& pictures);
  void ReleaseUnusedPictures();

  void Paint(const DrawList& list, const Viewport& viewport);

  size_t PictureBytes() const { return pictures_.Bytes(); }
  // Files that a frame needed and that could not be read.
  const std::vector<std::string>& UnreadablePictures() const { return unreadable_; }

 private:
  void FindPictures(const DrawList& list);
  void AcceptPreloaded();
  const TextureCache::Textures& Upload(PictureDecoder::Decoded decoded);
  void DrawTriangles(const DrawList& list, const DrawCommand& command, const TextureCache::Textures* levels,
                     const Viewport& viewport);

  Canvas& canvas_;
  PictureDecoder decoder_;
  TextureCache pictures_;
  TextPainter texts_;
  float lift_ = 0;
  std::vector<std::string> unreadable_;
  std::vector<const TextureCache::Textures*> picture_of_command_;
  std::vector<Vertex> corners_;
};

}  // namespace sb

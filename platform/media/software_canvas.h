#pragma once

#include "platform/media/canvas.h"

namespace sb {

// Draws in memory by the graphics card's rules: pixel centres, shared edges drawn once, bilinear filtering.
// (SDL's own software renderer does not filter, and would make every picture look jagged.)
class SoftwareCanvas : public Canvas {
 public:
  std::unique_ptr<Texture> Upload(Bitmap bitmap) override;
  void Begin(int width, int height, float lift) override;
  void SetClip(const PixelRect& clip) override { clip_ = clip; }
  void DrawTriangles(const Texture* texture, std::span<const Vertex> corners) override;
  void End() override;
  Bitmap ReadPixels() override { return frame_; }

 private:
  void DrawTriangle(const Bitmap* picture, Vertex top, Vertex middle, Vertex bottom);

  Bitmap frame_;
  PixelRect clip_;
  float lift_ = 0;
};

}  // namespace sb

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"

namespace sb {

struct Rgba {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
};

// Field position, tint (not premultiplied) and texture position from 0 to 1.
struct Vertex {
  Vec2 position;
  Rgba color;
  Vec2 uv;
};

// One line's worth of text in one colour. The origin of `transform` is the top left of the line box
// that `FontMetrics` measured; the outline grows outwards from the letters.
struct TextRun {
  std::string_view text;
  std::string_view font;
  float size = 0;
  Transform transform;
  Rgba color;
  float outline_size = 0;
  Rgba outline_color;
};

// Either a text run, or triangles that share a picture.
struct DrawCommand {
  std::string_view picture;  // A file below the asset root; empty for plain colour and for text.
  std::size_t pixels = 0;    // Of the picture as baked, so that room can be made for it before it is decoded.
  bool additive = false;
  std::optional<Rect> clip;  // In field coordinates.
  int first_index = 0;
  int index_count = 0;
  int text_run = -1;
};

// A picture that a running clip keeps clear in this frame. It is not drawn, yet it may show on any frame
// from the next, as a glint or an idle figure does for a moment of its loop.
struct StandbyPicture {
  std::string_view picture;
  std::size_t pixels = 0;
};

// One frame, back to front. Its views stay valid until the scene next changes.
struct DrawList {
  std::vector<Vertex> vertices;
  std::vector<int> indices;  // Into all of `vertices`.
  std::vector<TextRun> text_runs;
  std::vector<DrawCommand> commands;
  std::vector<StandbyPicture> standby;

  void Clear() {
    vertices.clear();
    indices.clear();
    text_runs.clear();
    commands.clear();
    standby.clear();
  }
};

}  // namespace sb

#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/scene_data.h"
#include "engine/text/markup.h"

namespace sb {

class FontMetrics;
class StringTable;

struct TextContent {
  TextData style;
  std::array<std::string, kTextParamCount> params;
  bool literal = false;  // Neither looked up nor read as markup.
  bool outline = false;
  bool shadow = false;
  int max_length = 0;  // Code points that can be typed; 0 is no limit.
};

// A text broken into lines and placed round its object's origin.
struct TextLayout {
  struct Run {
    std::string text;
    Vec2 position;  // Its top left.
    std::optional<Color> color;
  };
  std::vector<Run> runs;
  std::string plain;
  Rect box;
  int line_count = 0;
  Rect caret;  // After the last letter.
};

// The text of an object. It is laid out when first needed after a change, so its size can be read at once.
class TextBlock {
 public:
  const TextContent& Content() const { return content_; }
  TextContent& Edit() {
    layout_.reset();
    return content_;
  }
  const TextLayout& Layout(const StringTable& strings, FontMetrics& fonts) const;

 private:
  TextContent content_;
  mutable std::optional<TextLayout> layout_;
};

}  // namespace sb

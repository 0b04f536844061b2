#pragma once

#include <string_view>

namespace sb {

// Measures single lines of UTF-8 in field units, the same at every window size. An unknown font name,
// the empty one included, means the body font.
class FontMetrics {
 public:
  virtual ~FontMetrics() = default;
  virtual float Width(std::string_view font, float size, std::string_view text) = 0;
  virtual float LineHeight(std::string_view font, float size) = 0;
};

}  // namespace sb

#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/geometry.h"

namespace sb {

// A text with its markup taken out and kept beside it.
struct StyledText {
  // From the byte `start` on, the letters have this colour; nothing means the object's own.
  struct Span {
    std::size_t start = 0;
    std::optional<Color> color;
  };
  std::string plain;
  std::vector<Span> spans{Span{}};
};

// Reads <color r= g= b=>, </color>, <br> and "{0}" to "{4}". Parameters go in as they are, unread.
// A parameter may also give a colour's component. Anything else that looks like markup is ordinary text.
StyledText ParseMarkup(std::string_view source, std::span<const std::string> params);

// 3 gives "3" and 2.5 gives "2.5".
std::string NumberToText(float number);

}  // namespace sb

/*
 * Splits marked-up text into plain letters and colour spans. ParseMarkup eats the source from the
 * front, one tag, parameter or byte a round, and records colour changes by the length of the plain
 * text so far. Parameters go straight to the output and never back into the source.
 */
#include "engine/text/markup.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace sb {
namespace {

constexpr float kByteMaximum = 255;

using Params = std::span<const std::string>;

// The parameter whose "{n}" begins `source`, if one does.
const std::string* ParamAt(std::string_view source, Params params) {
  // The length is tested before the characters are read. With two parameters, "{2}" is no
  // parameter and stays ordinary text.
  const bool is_param = source.size() >= 3 && source[0] == '{' && source[2] == '}' && source[1] >= '0' &&
                        source[1] - '0' < std::ssize(params);
  return is_param ? &params[source[1] - '0'] : nullptr;
}

float Component(std::string_view tag, std::string_view key, Params params) {
  const std::size_t at = tag.find(key);
  const std::size_t start = at == tag.npos ? at : tag.find_first_of("0123456789.{", at);
  // Stays 1 when the key or its number is missing, and also when the number cannot be read, as
  // std::from_chars then leaves it alone.
  float value = 1;
  if (start == tag.npos) return value;
  std::string_view number = tag.substr(start);
  if (const std::string* param = ParamAt(number, params)) number = *param;
  std::from_chars(number.data(), number.data() + number.size(), value);
  return value;
}

// Components run from 0 to 1, or to 255 when any is above 1.
Color ParseColor(std::string_view tag, Params params) {
  const Color color{Component(tag, " r=", params), Component(tag, " g=", params),
                    Component(tag, " b=", params)};
  // One divisor serves all three: 255, 128, 0 becomes 1, about 0.5, 0.
  const float unit = std::max({color.r, color.g, color.b}) > 1 ? kByteMaximum : 1;
  return {color.r / unit, color.g / unit, color.b / unit};
}

}  // namespace

StyledText ParseMarkup(std::string_view source, std::span<const std::string> params) {
  StyledText text;
  // The bottom entry stands for the object's own colour and is never popped, so back() is valid
  // even after a surplus closing tag.
  std::vector<std::optional<Color>> colors{std::nullopt};
  while (!source.empty()) {
    // Empty unless a whole tag begins here.
    const std::string_view tag = source.substr(0, source.starts_with('<') ? source.find('>') + 1 : 0);
    // For a '<' that is never closed, npos + 1 wraps to 0, so the tag is empty and the '<' passes
    // as a letter.
    std::size_t used = tag.size();
    if (tag.starts_with("<color ")) {
      text.spans.push_back({text.plain.size(), colors.emplace_back(ParseColor(tag, params))});
    } else if (tag == "</color>") {
      if (colors.size() > 1) colors.pop_back();
      text.spans.push_back({text.plain.size(), colors.back()});
    } else if (tag == "<br>") {
      text.plain += '\n';
    } else if (const std::string* param = ParamAt(source, params)) {
      text.plain += *param;
      used = 3;
    } else {
      // Copying single bytes keeps UTF-8 intact, since the bytes of a letter follow one another
      // unchanged.
      text.plain += source.front();
      used = 1;
    }
    source.remove_prefix(used);
  }
  return text;
}

std::string NumberToText(float number) {
  // Large enough for any finite float in fixed notation, which writes 1e10 as "10000000000".
  std::array<char, 64> digits{};
  const auto result =
      std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
  return {digits.data(), result.ptr};
}

}  // namespace sb

#pragma once

#include <algorithm>
#include <string_view>

namespace sb {

// How long a text that goes by itself stays up, from its length. The pace is slow, so that a player who
// is looking at the scene still catches the line; the floor covers the eye's trip to the text, the
// ceiling keeps a long one from lingering over what comes next.
inline float ReadingTime(std::string_view text) {
  constexpr float kReadingStart = 3;
  constexpr float kReadingPerLetter = 0.07f;
  constexpr float kShortestReading = 6;
  constexpr float kLongestReading = 15;
  const float time = kReadingStart + kReadingPerLetter * static_cast<float>(text.size());
  return std::clamp(time, kShortestReading, kLongestReading);
}

}  // namespace sb

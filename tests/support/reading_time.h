#pragma once

#include <algorithm>
#include <string_view>

namespace sb {

// How long a player takes to read a text, from its length, at a slow pace, with a floor for the eye's trip
// to the text and a ceiling for long ones: a test that waits longer has given any text its time.
inline float ReadingTime(std::string_view text) {
  constexpr float kReadingStart = 3;
  constexpr float kReadingPerLetter = 0.07f;
  constexpr float kShortestReading = 6;
  constexpr float kLongestReading = 15;
  const float time = kReadingStart + kReadingPerLetter * static_cast<float>(text.size());
  return std::clamp(time, kShortestReading, kLongestReading);
}

}  // namespace sb

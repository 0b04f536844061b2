/*
 * Turns seconds into clock text, dropping fractions and treating negative times as zero: 59.9
 * gives "00:59".
 */
#include "game/extras/run_time.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace sb {

std::string FormatRunTime(float seconds) {
  constexpr int kSecondsPerMinute = 60;
  const int whole = static_cast<int>(std::floor(std::max(0.f, seconds)));
  return fmt::format("{:02}:{:02}", whole / kSecondsPerMinute, whole % kSecondsPerMinute);
}

}  // namespace sb

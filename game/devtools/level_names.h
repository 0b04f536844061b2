#pragma once

#include <array>
#include <string>
#include <string_view>

#include "game/core/progress.h"

namespace sb {

// The levels that a chapter can be; a name read from a saved record is trusted only when it is one of them.
inline constexpr std::array<std::string_view, 5> kChapterLevels = {"level", "levelext", "levelscr",
                                                                   "levelsgm", "levelexp"};
inline bool IsChapterLevel(std::string_view level) {
  for (std::string_view known : kChapterLevels) {
    if (known == level) return true;
  }
  return false;
}

// The story levels whose folders hold the places; the replay levels borrow theirs.
inline constexpr std::array<std::string_view, 2> kStoryLevels = {"level", "levelext"};

}  // namespace sb

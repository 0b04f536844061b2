#pragma once

#include <cstddef>

namespace sb {

// How large what the game keeps on disk may grow. A file past a bound is read as damaged, so that a hostile
// or ruined file cannot take the game's memory or its time; the game therefore never writes one.

// A player's whole record: far beyond a whole game's, which is some tens of kilobytes.
inline constexpr std::size_t kLargestRecordBytes = 4 * 1024 * 1024;
// One text, in a record or in the list of players: names and words, none of them a fraction of this long.
inline constexpr std::size_t kLongestSavedText = 64 * 1024;

}  // namespace sb

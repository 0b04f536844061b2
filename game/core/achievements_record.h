#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/saved_value.h"

namespace sb {

inline constexpr std::size_t kCollectibleCount = 12;
inline constexpr std::array kCounterAchievements = {"ho_without_hint", "mg_without_skip", "ho_less_3min"};

// One chapter's share of a counter achievement, and the rooms it was scored in.
struct ChapterScore {
  int count = 0;
  std::vector<std::string> rooms;
};

// What an achievement tracker remembers between sittings.
struct TrackerMemory {
  std::optional<float> time;
  std::optional<int> counter;
  bool is_failed = false;
  SavedValue extra;  // The "_miss" trackers keep a flag here under the name of each place.
};

// The achievements and collectibles of one player. Collectible N is element N - 1.
struct AchievementsRecord {
  AchievementsRecord();  // With every achievement listed and none earned.

  std::map<std::string, bool> flag;
  std::map<std::string, int> counter;
  std::map<std::string, ChapterScore> counter_std;
  std::map<std::string, ChapterScore> counter_ext;
  std::map<std::string, TrackerMemory> data;
  std::map<std::string, bool> done;  // Seen-marks.

  std::array<bool, kCollectibleCount> miniature{};
  std::array<bool, kCollectibleCount> puzzle{};
  std::array<bool, kCollectibleCount> puzzle_done{};
  std::array<bool, 1> puzzle_screen{};
  std::array<bool, 1> done_puzzle_screen{};
  std::vector<bool> morphtrash;
  std::vector<bool> show_miniature;
  std::vector<bool> card;

  SavedValue extra;
};

}  // namespace sb

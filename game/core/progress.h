#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/saved_value.h"

namespace sb {

// The five independent walkthroughs: main story, bonus chapter, replays, secret game and expedition.
enum class ProgressType { kStd, kExt, kScr, kSgm, kExp };
inline constexpr std::array kProgressTypes = {ProgressType::kStd, ProgressType::kExt, ProgressType::kScr,
                                              ProgressType::kSgm, ProgressType::kExp};

// The main story and the bonus chapter, where achievements are counted.
constexpr bool IsStory(ProgressType type) { return type == ProgressType::kStd || type == ProgressType::kExt; }

std::string ToString(ProgressType type);  // "std", "ext" ...
std::optional<ProgressType> FindProgressType(std::string_view name);
std::string ChapterOf(ProgressType type);  // The level that plays it: "level", "levelext" ...

// One find of a hidden-object scene. A word list leaves `item` empty; a memory pair has only its `task`.
struct FoundRecord {
  std::string task;
  std::string item;
  std::string object;
};

struct MarkedTask {
  bool done = false;  // Its action was performed, so its object can be found.
};

// What is saved of one walkthrough step.
struct ProgressEntry {
  bool done = false;
  bool start = false;

  // The win step of a hidden-object scene.
  std::vector<FoundRecord> found;
  std::map<std::string, MarkedTask> unmark;
  std::vector<std::string> group;
  std::string wintask;
  std::string exitroom;

  // The step of a puzzle. See `LoadBoard` in "game/core/saved_fields.h".
  std::optional<float> skiptimer;
  SavedValue state;

  SavedValue extra;  // Every other field, a scene's own included.
};

// What is saved of a walkthrough as a whole.
struct ProgressCommon {
  bool gamestart = false;
  bool gamewin = false;
  std::string chapter;
  std::string currentroom;  // Where to resume; "" for the level's start room.
  float hinttimer = 0;
  std::string currentmaproom;
  std::optional<float> time;
  SavedValue extra;  // Every other field, those of the replay modes included.
};

struct Progress {
  ProgressCommon common;
  std::map<std::string, ProgressEntry> steps;

  ProgressEntry* Find(const std::string& step);
  const ProgressEntry* Find(const std::string& step) const;
  // False for a step without an entry, and silent about it.
  bool IsDone(const std::string& step) const;
};

}  // namespace sb

#include "game/core/story_sense.h"

#include <cctype>
#include <string>

namespace sb {
namespace {

// The main story's places are named after their chapter ("rm_kiosk2"); one without a number is the first's.
constexpr int kFirstChapter = 1;
// The step that ends a chapter and leads into the next: "clk_outro1" ends the first.
constexpr char kChapterEndPrefix[] = "clk_outro";

int ChapterOfPlace(const std::string& place) {
  if (place.empty() || !std::isdigit(static_cast<unsigned char>(place.back()))) return kFirstChapter;
  return place.back() - '0';
}

// A story that has begun saves a place to resume in only inside its chapter's level, which first gives every
// step of its walkthrough an entry: a begun story with a place and no entries has lost them. A story begun
// from the menu has no place yet and no entries.
bool HoldsItsSteps(const Progress& story) {
  return !story.common.gamestart || story.common.currentroom.empty() || !story.steps.empty();
}

// A later chapter's places are reached only once the chapter before it has ended.
bool HasReachedItsPlace(const Progress& story) {
  const int chapter = ChapterOfPlace(story.common.currentroom);
  return chapter <= kFirstChapter || story.IsDone(kChapterEndPrefix + std::to_string(chapter - 1));
}

}  // namespace

bool IsTrueToItsStory(const ProfileState& state) {
  const Progress& story = state.Of(ProgressType::kStd);
  return HoldsItsSteps(story) && HasReachedItsPlace(story) && HoldsItsSteps(state.Of(ProgressType::kExt));
}

std::optional<ProfileState> ResumableRecord(std::string_view json) {
  std::optional<ProfileState> record = ProfileState::FromJson(json);
  if (record && !IsTrueToItsStory(*record)) record.reset();
  return record;
}

}  // namespace sb

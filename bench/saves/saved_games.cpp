/*
 * Writes saved games for the benchmarks by running the real game without a display and changing
 * its progress. The public functions choose a walkthrough, a room and which steps are done, and
 * all of them end in `WriteProgress`, which starts the game, fills in the progress, saves and
 * shuts down. Each save is then read back as the game would read it. A bonus chapter can only be
 * added to a folder that already has a player, so the story is written before it.
 */
#include "bench/saves/saved_games.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/engine.h"
#include "game/core/snowbound.h"
#include "game/core/story_sense.h"
#include "game/core/story_shortcuts.h"
#include "game/hubs.h"
#include "levels/level/places.h"
#include "levels/level/tutorial_records.h"
#include "levels/level/walkthrough.h"
#include "levels/levelext/places.h"
#include "levels/levelext/walkthrough.h"
#include "levels/make_game.h"
#include "platform/headless/headless_platform.h"

namespace sb {
namespace {

constexpr char kPlayer[] = "Player";

// How the story stands in the saves.
enum class StoryState { kBegun, kWon };

// Holds references to the caller's values, temporaries among them, so it is good only within the
// call it is made for.
struct ProgressToWrite {
  ProgressType type;
  const std::vector<std::string>& walkthrough;
  const std::string& room;
  const std::function<bool(const std::string& step)>& is_done;
  bool make_current;
  StoryState state = StoryState::kBegun;
};

// The game reads the newest copy of the record, or the one before where it refuses that one: the saves must
// be read as they were written.
void ExpectResumable(const Path& data_dir) {
  // A new platform on the same folder reads what is on disk, not what the writing game still had
  // in memory.
  HeadlessPlatform platform({.data_dir = data_dir});
  const auto copy = platform.Services().profiles.ReadRecord(
      [](std::string_view record) { return ResumableRecord(record).has_value(); });
  if (copy != ProfileStore::RecordCopy::kNewest)
    throw std::runtime_error("the game would set aside the saves written in " + data_dir.string());
}

// Adds to the saves in `data_dir`, or begins them: the progress of `write.type` in its room, with the steps
// chosen done and the tutorials seen.
void WriteProgress(const Path& data_dir, const ProgressToWrite& write) {
  {
    // The inner block closes the game and its platform before `ExpectResumable` opens the same
    // folder.
    HeadlessPlatform platform({.data_dir = data_dir});
    Engine engine(platform.Services(), Config(), 1);
    const std::unique_ptr<Game> game = MakeGame(engine);
    engine.Start(*game);
    // The cast is to a reference, so a game of another type throws here instead of giving a null
    // pointer.
    const Context& level = *dynamic_cast<const Snowbound&>(*game).GetContext();
    if (write.type == ProgressType::kStd) {
      BeginStory(level, kPlayer);
    } else if (!level.common.LoadProfile()) {
      throw std::runtime_error("there is no player to add a chapter to");
    }
    Progress& progress = level.profile_state.Of(write.type);
    for (const TutorialRecord& tutorial : StoryTutorials()) progress.steps[tutorial.key] = {.done = true};
    for (const std::string& step : write.walkthrough) {
      // Steps that are not done get no entry from this loop. A done step whose name begins with
      // `win_` is also marked as started.
      if (write.is_done(step)) progress.steps[step] = {.done = true, .start = step.starts_with("win_")};
    }
    progress.common.currentroom = write.room;
    // As the credits leave a story won: the menu has told of the bonus chapter that it opens.
    progress.common.gamestart = write.state == StoryState::kBegun;
    progress.common.gamewin = write.state == StoryState::kWon;
    if (write.state == StoryState::kWon) level.profile_state.bonusunlock = true;
    // Without this the progress is written but the record goes on pointing at whichever progress
    // was current before.
    if (write.make_current) {
      progress.common.chapter = ChapterOf(write.type);
      level.profile_state.currentprogress = write.type;
    }
    // The changes so far are only in memory, and have to be saved while the engine is still
    // running.
    level.common.SaveProfiles();
    engine.Shutdown();
  }
  ExpectResumable(data_dir);
}

bool IsAny(const std::string& /*step*/) { return true; }

}  // namespace

const std::vector<ChapterSteps>& BenchChapters() {
  // Each chapter runs from its first step up to, but not including, the first step of the next. A
  // null first step means the start of the walkthrough and a null next step its end, so the bonus
  // chapter is its whole walkthrough.
  static const std::vector<ChapterSteps> chapters = {
      {"chapter 1", nullptr, "opn_townsquare2", kStoryStartRoom},
      {"chapter 2", "opn_townsquare2", "opn_outsideentrance3", "rm_townsquare2"},
      {"chapter 3", "opn_outsideentrance3", nullptr, "rm_mayusapartment3"},
      {"bonus chapter", nullptr, nullptr, kBonusStartRoom, /*is_bonus=*/true},
  };
  return chapters;
}

std::vector<std::string> StepsOf(const ChapterSteps& chapter) {
  const std::vector<std::string> steps = chapter.is_bonus ? BonusWalkthrough() : StoryWalkthrough();
  // Null gives the end of the walkthrough, which suits a missing next step; a missing first step
  // is handled by the caller below. A name that is not in the walkthrough throws, so a renamed
  // step cannot quietly change a chapter's extent.
  const auto at = [&](const char* step) {
    const auto found = step ? std::ranges::find(steps, step) : steps.end();
    if (step && found == steps.end()) throw std::invalid_argument(std::string(step) + " is no step");
    return found;
  };
  // For chapter 2 this copies from `opn_townsquare2` to the step just before
  // `opn_outsideentrance3`.
  return {chapter.first_step ? at(chapter.first_step) : steps.begin(), at(chapter.next_step)};
}

bool IsFirstVisit(const std::string& step) { return step.starts_with("opn_"); }

void WriteSavedGame(const Path& data_dir, const std::string& room,
                    const std::function<bool(const std::string& step)>& is_done) {
  WriteProgress(data_dir, {ProgressType::kStd, StoryWalkthrough(), room, is_done, false});
}

void WriteSavedBonusChapter(const Path& data_dir, const std::string& room,
                            const std::function<bool(const std::string& step)>& is_done, bool make_current) {
  WriteProgress(data_dir, {ProgressType::kExt, BonusWalkthrough(), room, is_done, make_current});
}

void WriteChapterGame(const Path& data_dir, const ChapterSteps& chapter, const std::string& room,
                      const std::function<bool(const std::string& step)>& is_done) {
  // The bonus chapter takes two passes: first the whole story, done and won, which also creates
  // the player, then the bonus progress, made current so that it is the one resumed.
  if (chapter.is_bonus) {
    WriteProgress(data_dir,
                  {ProgressType::kStd, StoryWalkthrough(), kStoryStartRoom, IsAny, false, StoryState::kWon});
    return WriteSavedBonusChapter(data_dir, room, is_done, /*make_current=*/true);
  }
  const std::vector<std::string> own = StepsOf(chapter);
  const std::vector<std::string> story = StoryWalkthrough();
  const auto first_own = std::ranges::find(story, own.empty() ? "" : own.front());
  const std::vector<std::string> before(story.begin(), first_own);
  // Steps before the chapter are all done, `is_done` decides only about the chapter's own, and
  // later ones stay open. For chapter 2 everything before `opn_townsquare2` is done, and
  // everything from `opn_outsideentrance3` on waits.
  WriteSavedGame(data_dir, room, [&](const std::string& step) {
    return std::ranges::find(before, step) != before.end() ||
           (std::ranges::find(own, step) != own.end() && is_done(step));
  });
}

void WriteChapterFirstVisits(const Path& data_dir, const ChapterSteps& chapter, const std::string& room) {
  // The filter applies to this chapter alone: its `opn_` steps are done and its other steps wait,
  // while earlier chapters are still written as finished.
  WriteChapterGame(data_dir, chapter, room, IsFirstVisit);
}

}  // namespace sb

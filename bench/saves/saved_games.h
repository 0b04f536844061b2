#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/files/folders.h"

namespace sb {

// One chapter's share of its walkthrough, from its first step up to the next chapter's first.
struct ChapterSteps {
  const char* name;
  const char* first_step;  // Null for the walkthrough's first.
  const char* next_step;   // Null for its end.
  const char* start_room;  // Where a player who takes it up from its first step is.
  bool is_bonus = false;
};

// The story's three chapters, then the bonus chapter: the benchmarks' chapter N is the table's entry N.
const std::vector<ChapterSteps>& BenchChapters();

// The chapter's own steps, in the walkthrough's order.
std::vector<std::string> StepsOf(const ChapterSteps& chapter);

// Those of a player who has been everywhere once and done nothing else, so that every place is whole and
// waits for them.
bool IsFirstVisit(const std::string& step);

// Leaves in `data_dir` a player who is in `room`, has seen the tutorials, and has done the steps chosen.
void WriteSavedGame(const Path& data_dir, const std::string& room,
                    const std::function<bool(const std::string& step)>& is_done);
// Gives the player in `data_dir` the bonus chapter too, in `room`, with the tutorials seen and the steps
// chosen. With `make_current`, the menu's Continue goes on with it.
void WriteSavedBonusChapter(const Path& data_dir, const std::string& room,
                            const std::function<bool(const std::string& step)>& is_done,
                            bool make_current = false);

// Leaves in `data_dir` a player in `room` of the chapter, as a game of that chapter holds them: every
// chapter before it played to its end (the story won, for the bonus chapter), and of its own steps those
// chosen. The menu's Continue goes on with it. Throws where the game would set the saves aside.
void WriteChapterGame(const Path& data_dir, const ChapterSteps& chapter, const std::string& room,
                      const std::function<bool(const std::string& step)>& is_done);
// Such a player who has been to every place of the chapter once.
void WriteChapterFirstVisits(const Path& data_dir, const ChapterSteps& chapter, const std::string& room);

}  // namespace sb

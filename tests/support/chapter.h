#pragma once

#include <string>
#include <vector>

#include "game/core/progress.h"

namespace sb {

// What the test fixtures need to know of a chapter to take up a saved game in it: its level, the progress
// that it keeps, its walkthrough (one play order) and where and how a player goes on with it.
struct Chapter {
  std::string level;
  ProgressType progress;
  std::vector<std::string> walkthrough;
  std::vector<std::string> tutorials;    // Their keys, which count as done once they are answered.
  std::vector<ProgressType> won_before;  // The chapters that a player has won to play this one.
  std::string start_room;
  std::string opening_step;  // Done once the chapter's opening film has been watched.
  std::string play_choice;   // The play choice's button that goes on with the chapter.
};

const Chapter& StoryChapter();
const Chapter& BonusChapter();

}  // namespace sb

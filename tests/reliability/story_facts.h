#pragma once

#include <string>
#include <vector>

#include "tests/reliability/story_run.h"

namespace sb {

// Restarts a game that has settled, and answers the facts that were "lost" or "gained" by it: done steps,
// held items, and in every unfinished place what can be pressed or dropped on and which pictures show.
std::vector<std::string> ChangesByRestart(StoryRun& run);

}  // namespace sb

#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/core/game_tables.h"

namespace sb {

// The goals of a chapter whose banner would go on a take before the goal's words are met: the take ends a
// goal that asks for a use, or the next goal begins with the item step that meets it. `words` gives a
// goal's text from its number, counted from 1. Each is listed as "number: step".
std::vector<std::string> GoalsEndingOnATakeTooSoon(const std::vector<LevelTask>& tasks,
                                                   const std::vector<std::string>& walkthrough,
                                                   const std::function<std::string(int)>& words);

}  // namespace sb

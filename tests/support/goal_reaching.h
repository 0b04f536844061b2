#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "game/core/game_tables.h"

namespace sb {

// The step that meets the words of the chapter's goal at `index`, as its banner goes then: the goal's own
// `reached` or `end` step, or else the one the walkthrough takes just before the next goal begins. "" when
// nothing before the next goal meets it, as with a goal followed at once by the next one, or one that the
// next goal's first step meets: the new goal's banner replaces it.
std::string GoalReachingStep(const std::vector<LevelTask>& tasks, std::size_t index,
                             const std::vector<std::string>& walkthrough);

}  // namespace sb

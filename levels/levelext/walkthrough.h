#pragma once

#include <string>
#include <vector>

#include "game/core/game_tables.h"

namespace sb {

// Every step of the bonus chapter, in an order in which it can be played. A saved game is rebuilt by
// replaying its done steps in this order, so each step stands after all that enables it, and each take,
// reward or product before its use.
std::vector<std::string> BonusWalkthrough();

// The steps that set the player's key task. Entry n, counted from 1, has the text
// "str_dialog_task_leveltask_ce_<n>", and saves hold that number: add new entries at the end.
std::vector<LevelTask> BonusTasks();

}  // namespace sb

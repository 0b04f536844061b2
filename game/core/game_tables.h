#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/core/declared_rows.h"
#include "game/core/progress.h"

namespace sb {

struct Relation {
  std::string exitroom;  // The location that a hidden-object scene returns to.
};

// A row of the task list: a single step, or the steps that begin and end the task.
struct LevelTask {
  std::string start;
  std::string end;  // "" for a single step.
  // The step that meets the goal's words, where it is not the walkthrough's step just before the next goal
  // begins: the next goal's first step when that is what meets them.
  std::string reached;
};

// `game`: what a chapter is made of. The level's `Start` fills it before `LevelLoad`; the menu leaves it
// empty.
struct GameTables {
  std::vector<std::string> room_names;      // Locations, scenes and mini-games, in story order.
  std::vector<std::string> progress_names;  // The walkthrough, in order.
  std::vector<std::string> tutorial_progress;
  std::map<std::string, Relation> relations;
  std::vector<LevelTask> level_tasks;
  std::vector<DeclaredRow> declared_rows;  // Written as the places' rows register.
};

// `prg`.
struct Prg {
  std::optional<ProgressType> current;  // Nothing in the menu, and while a chapter's places run `Init`.
};

}  // namespace sb

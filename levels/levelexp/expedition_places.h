#pragma once

#include <string>
#include <vector>

#include "game/core/progress.h"

namespace sb {

// A story location that the expedition revisits: its name and the walkthrough whose folder it is loaded
// from ("std": levels/level, "ext": levels/levelext).
struct ExpeditionPlace {
  std::string room;
  ProgressType chapter = ProgressType::kStd;

  // The folder that its module and its small picture come from.
  std::string Folder() const { return chapter == ProgressType::kExt ? "levelext" : "level"; }
};

// The locations that hide collectibles, in the order of the selection screen's pages.
std::vector<ExpeditionPlace> ExpeditionPlaces();

}  // namespace sb

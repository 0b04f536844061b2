#pragma once

#include <cstddef>

#include "platform/files/folders.h"

namespace sb {

// Leaves in the empty `data_dir` the saved game that a stretch of a run begins from: the player has done
// exactly the first `done` steps of the walkthrough of the main story or of the bonus chapter, and stands at
// the start of the chapter that holds the next one, with every tutorial put away, as the test bot leaves
// them. The chapters before are played to their end; for the bonus chapter the main story is won. The game
// rebuilds its places from the steps as it resumes. Answers whether the next step is the chapter's first.
// Throws when the game would set the save aside.
bool WriteStretchStart(const Path& data_dir, bool is_bonus, std::size_t done);

}  // namespace sb

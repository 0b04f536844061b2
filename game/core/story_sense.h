#pragma once

#include <optional>
#include <string_view>

#include "game/core/profile_state.h"

namespace sb {

// Whether the record's stories could have been played to where they stand. A record may keep its shape and
// still have lost its steps: a story begun that names a place to resume in but holds no step at all, or a
// main story that resumes in a later chapter than its steps have reached, contradicts itself, and resuming it
// would put the player where the game cannot go on from.
bool IsTrueToItsStory(const ProfileState& state);

// A stored record as a player resumes it: none where it cannot be read or contradicts its stories. Only
// reading asks the second: a save always writes what the game holds, whatever a test or a tool made of it.
std::optional<ProfileState> ResumableRecord(std::string_view json);

}  // namespace sb

#pragma once

#include "game/script/step_rows.h"

namespace sb {

// In the second and third chapters only a conversation or a film may be followed by a remark of its own, on
// what it told or showed; a place's takes, uses, clicks, notes and puzzles end without one, but for the few
// rows that say otherwise.
inline constexpr steps::AfterRemarks kTownAndHomeEndings = {
    .takes = false, .uses = false, .clicks = false, .notes = false, .wins = false};

}  // namespace sb

#pragma once

#include "game/script/step_rows.h"

namespace sb {

// In the bonus chapter a place's steps end without a word of their own: only a conversation may be followed
// by a remark on what it told.
inline constexpr steps::AfterRemarks kBonusPlaceEndings =
    steps::AfterRemarks::Only(&steps::AfterRemarks::talks);

// A close-up of the bonus chapter says what it is as it is first opened; its other steps end in silence,
// but for the few clicks that say otherwise in their rows.
inline constexpr steps::AfterRemarks kBonusCloseUpEndings =
    steps::AfterRemarks::Only(&steps::AfterRemarks::openings);

}  // namespace sb

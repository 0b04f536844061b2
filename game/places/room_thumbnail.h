#pragma once

#include <string>

#include "game/context.h"
#include "game/core/progress.h"

namespace sb {

// The resource of the small picture that shows a room as it looks now in that walkthrough.
std::string RoomThumbnail(const Context& context, const std::string& room, ProgressType type);

}  // namespace sb

#pragma once

#include <string>

#include "engine/base/callback.h"
#include "game/context.h"

namespace sb {

enum class PlaceCall { kPreOpen, kOpen, kPreClose, kClose };

// Runs one life-cycle call of a room or zone between its place hooks, which run even when `body` is empty.
// A script that throws is reported and the transition goes on, so that the player is never left locked out.
void RunPlaceCall(const Context& context, const std::string& place, PlaceCall call, const Callback& body);

}  // namespace sb

#pragma once

#include <string>

namespace sb {

struct Context;

// Has the pictures of a room decoded, and after them, as far as memory goes, those of whatever the player can
// open from there and of the places that its exits lead into. It looks again every second until it is called
// for another room, so it follows the player's progress, and brings back what a cut-scene has displaced.
void KeepPicturesReady(const Context& context, const std::string& room_name);

}  // namespace sb

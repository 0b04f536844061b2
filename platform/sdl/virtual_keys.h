#pragma once

#include <SDL.h>

#include <optional>

namespace sb {

// The game's code for a key (engine/input/keys.h); nothing for one that it has no code for.
std::optional<int> VirtualKey(const SDL_Keysym& key);

}  // namespace sb

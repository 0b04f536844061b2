#pragma once

#include <string>

#include "game/context.h"

namespace sb {

// The folder below "assets/levels/" that holds a place of the running chapter. The chapter comes from the
// record only when it is one of the fixed levels; the replay levels' places lie in the story level that
// registers them.
std::string PlaceFolder(const Context& context, const std::string& place);
// A place's small picture, or a zone's backdrop, as the room list and the fast-travel grid show them; a scene
// or puzzle without one shows its room's. "" when there is none.
std::string PlacePicture(const Context& context, const std::string& place);

}  // namespace sb

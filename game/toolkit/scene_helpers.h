#pragma once

#include <string>
#include <string_view>

#include "engine/scene/obj.h"

namespace sb {

// A name that does not begin with `prefix` is answered as it is.
std::string ReplacePrefix(const std::string& name, std::string_view prefix, std::string_view replacement);

// The node of a zone that lies over its frame: "zz_kiosk" gives "obj_kiosk_overlay".
std::string OverlayOf(const std::string& place);

// Gives the object a new parent without moving it on screen.
const Obj& MoveUnder(const Obj& object, const std::string& parent);

// For an object that need not exist.
void DetachIfPresent(const Obj& object);

// Active, visible and taking input, or none of them.
const Obj& SetEnabled(const Obj& object, bool on);
// Active and visible, or neither; its input stays as it is.
const Obj& SetRunning(const Obj& object, bool on);

}  // namespace sb

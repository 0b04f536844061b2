#pragma once

#include <string>

#include "engine/scene/obj.h"

namespace sb {

// Fades a button's highlight and turns its caption, if it has one, to the colour that `color_set` gives it.
void HoverButton(const Obj& focus, const Obj& caption, bool over, const std::string& color_set = "");

}  // namespace sb

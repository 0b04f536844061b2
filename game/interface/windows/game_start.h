#pragma once

#include "game/context.h"

namespace sb {

// Leaves the menu for the chapter of the record's current walkthrough, by way of the main menu's start hook.
void StartCurrentChapter(const Context& level);

}  // namespace sb

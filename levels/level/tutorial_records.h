/*
 * Declares the list of tutorial records that Tutorials loads in Init.
 */
#pragma once

#include <vector>

#include "game/script/tutorial_record.h"

namespace sb {

std::vector<TutorialRecord> StoryTutorials();

}  // namespace sb

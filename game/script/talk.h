#pragma once

#include <string>

#include "game/script/step_rows.h"

namespace sb::steps {

// The act that holds a conversation in `room` and sees to it that every handed item is granted exactly
// once, however the conversation ends. Publishes "get_<item>_prepare" and "get_<item>_collect".
Act Converse(const Stage& stage, const std::string& room, const TalkRow& row);

}  // namespace sb::steps

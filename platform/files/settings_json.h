#pragma once

#include <string>
#include <string_view>

#include "engine/platform/settings.h"

namespace sb {

// A field that is absent or of the wrong type keeps its default, and numbers are brought into range.
Settings SettingsFromJson(std::string_view text);
// Keeps the fields of `earlier_text` that this version does not know.
std::string SettingsToJson(const Settings& settings, std::string_view earlier_text);

}  // namespace sb

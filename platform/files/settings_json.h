#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/platform/settings.h"

namespace sb {

// Says what was wrong with a stored field, in one line that names it and its range.
using SettingsComplaint = std::function<void(const std::string& line)>;

// A field that is absent keeps its default. One of the wrong type keeps it too and is complained of, as is a
// number out of range, which is brought into it: a player cannot easily mend the file, so it never stops the
// game. By default the complaint goes to standard error.
Settings SettingsFromJson(std::string_view text, const SettingsComplaint& complain = {});
// Keeps the fields of `earlier_text` that this version does not know.
std::string SettingsToJson(const Settings& settings, std::string_view earlier_text);

}  // namespace sb

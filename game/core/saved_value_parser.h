#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "game/core/saved_value.h"

namespace sb {

// What a text may hold before it counts as damaged rather than as saved data.
struct SavedValueLimits {
  int depth = 0;                // Of lists and records inside one another.
  std::size_t text_length = 0;  // Of one text, in bytes.
};

// Reads JSON straight into a saved value. Nothing when the text is not JSON or goes past a limit.
std::optional<SavedValue> ParseSavedValue(std::string_view json, const SavedValueLimits& limits);

}  // namespace sb

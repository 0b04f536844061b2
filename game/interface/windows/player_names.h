#pragma once

#include <string_view>

namespace sb {

// Whether two UTF-8 names differ at most in case. It knows the Latin, Greek and Cyrillic alphabets.
bool IsSameName(std::string_view first, std::string_view second);

}  // namespace sb

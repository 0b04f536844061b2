#pragma once

#include <string>

namespace sb {

// "MM:SS" with at least two digits each: whole minutes and the whole seconds left over (65 s is "01:05").
std::string FormatRunTime(float seconds);

}  // namespace sb

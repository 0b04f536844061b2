#pragma once

#include <string>

namespace sb {

// The step that a puzzle, a mini-game or a hidden-object scene ends with, and whose progress entry keeps its
// state: "toys1" gives "win_toys1".
inline std::string WinStepOf(const std::string& word) { return "win_" + word; }

}  // namespace sb

#pragma once

#include <string>

#include "game/context.h"
#include "game/core/saved_value.h"

// What the puzzles inside zones and the full-screen mini-games have in common.
namespace sb {

// A puzzle keeps its board in the progress entry of the step that finishes it.
SavedValue ReadPuzzleState(const Context& context, const std::string& step);
void WritePuzzleState(const Context& context, const std::string& step, SavedValue state);

// Gives a piece its press handler and the hand cursor.
void BindPiece(const Context& context, const std::string& object, Callback press);

}  // namespace sb

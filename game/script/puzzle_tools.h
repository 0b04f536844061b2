#pragma once

#include <string>
#include <vector>

#include "game/context.h"
#include "game/core/saved_fields.h"
#include "game/core/saved_value.h"
#include "game/script/puzzle_rules.h"

// What the puzzles inside zones and the full-screen mini-games have in common.
namespace sb {

// A puzzle keeps its board in the progress entry of the step that finishes it.
SavedValue ReadPuzzleState(const Context& context, const std::string& step);
void WritePuzzleState(const Context& context, const std::string& step, SavedValue state);

// A board that a profile held but that cannot be played on: a line in the log, and the game starts again.
void WarnOfDamagedBoard(const Context& context, const std::string& step);

// The board saved in the step's entry, or the default board when there is none. A saved board that is not
// whole, or that the rules would never reach, is replaced by the default board with one warning.
template <PuzzleRules Rules>
typename Rules::Board LoadPuzzleBoard(const Context& context, const std::string& step) {
  const SavedValue saved = ReadPuzzleState(context, step);
  if (saved.IsNothing()) return DefaultBoard<Rules>();
  typename Rules::Board board = DefaultBoard<Rules>();
  if (FromSaved(saved, board) && Rules::IsValid(board)) return board;
  WarnOfDamagedBoard(context, step);
  return DefaultBoard<Rules>();
}

// Gives a piece its press handler and the hand cursor.
void BindPiece(const Context& context, const std::string& object, Callback press);

// The answer to a reset that finds nothing to undo: every piece swells and settles at once, so the player
// sees that the press was taken. `done` follows the last piece; `settled`, when given, each of the others.
void PulsePieces(const Context& context, const std::vector<std::string>& pieces, Callback done,
                 const Callback& settled = {});

}  // namespace sb

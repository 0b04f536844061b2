#pragma once

#include <array>
#include <optional>

namespace sb {

// A game of noughts and crosses that was left one move from its end. Cells count from 1, row by row.
struct ChalkBoard {
  enum class Mark { kNone, kCross, kNought };
  static constexpr int kCells = 9;
  static constexpr int kWinningCell = 5;

  static ChalkBoard Solved();

  bool IsEmpty(int cell) const { return cells[cell - 1] == Mark::kNone; }
  // False, with nothing changed, when the cell is taken.
  bool Place(int cell);
  bool IsSolved() const { return *this == Solved(); }
  // A wrong move is wiped at once, so only the start and the win are worth resuming.
  bool IsValid() const { return *this == ChalkBoard{} || IsSolved(); }
  bool operator==(const ChalkBoard&) const = default;

  std::array<Mark, kCells> cells = {Mark::kCross,  Mark::kNought, Mark::kCross,   //
                                    Mark::kNought, Mark::kNone,   Mark::kNought,  //
                                    Mark::kCross,  Mark::kNone,   Mark::kNone};
  Mark flag = Mark::kCross;  // What the next move places.
};

// The rules of the chalkboard: a move draws a cross in an empty cell. Only the winning cross stays; any
// other is wiped off at once, which leaves the board as the game was left.
struct ChalkRules {
  using Board = ChalkBoard;
  using Move = int;  // The cell.

  static Board Default() { return {}; }
  static Board Solved() { return ChalkBoard::Solved(); }
  static bool IsValid(const Board& board) { return board.IsValid(); }
  static bool IsSolved(const Board& board) { return board.IsSolved(); }
  static std::optional<Board> Apply(const Board& board, Move cell);
};

void SavedFields(auto& field, ChalkBoard& board) {
  field("cells", board.cells);
  field("flag", board.flag);
}

}  // namespace sb

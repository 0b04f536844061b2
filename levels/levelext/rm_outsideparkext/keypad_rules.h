#pragma once

#include <array>
#include <optional>

namespace sb {

// The safe in the park wall opens to four digits, keyed in one after another. The code is the one written
// on the note that the cats keep by the park's lake.
struct KeypadRules {
  static constexpr int kPositions = 4;
  static constexpr int kEmpty = -1;
  static constexpr int kHighestDigit = 9;
  using Board = std::array<int, kPositions>;  // The digit at each position, or kEmpty.
  using Move = int;                           // The digit pressed.
  static constexpr Board kAnswer = {3, 8, 1, 5};
  static constexpr Board kDefault = {kEmpty, kEmpty, kEmpty, kEmpty};
  static constexpr Board kSolved = kAnswer;

  // Only a right beginning of the code is ever kept: a wrong digit clears the display.
  static bool IsValid(const Board& board);
  static bool IsSolved(const Board& board) { return board == kSolved; }
  // The digit goes into the first empty position; a wrong one answers the empty board. A full display takes
  // no more digits.
  static std::optional<Board> Apply(const Board& board, Move digit);
  // How many positions hold a digit.
  static int Entered(const Board& board);
  // The digit to press next, while the code is not complete.
  static std::optional<int> Next(const Board& board);
};

}  // namespace sb

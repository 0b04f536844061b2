/*
 * Judges a board by its count of filled positions, which must match the start of the answer
 * exactly.
 */
#include "levels/levelext/rm_outsideparkext/keypad_rules.h"

#include <algorithm>

namespace sb {

int KeypadRules::Entered(const Board& board) {
  return static_cast<int>(std::ranges::count_if(board, [](int value) { return value != kEmpty; }));
}

bool KeypadRules::IsValid(const Board& board) {
  const int entered = Entered(board);
  for (int position = 0; position < kPositions; ++position) {
    // A gap fails here: a lone 8 in the second position counts as one entered, so the first is
    // expected to hold 3.
    const int expected = position < entered ? kAnswer.at(position) : kEmpty;
    if (board.at(position) != expected) return false;
  }
  return true;
}

std::optional<KeypadRules::Board> KeypadRules::Apply(const Board& board, Move digit) {
  const int entered = Entered(board);
  if (digit < 0 || digit > kHighestDigit || entered == kPositions || !IsValid(board)) return std::nullopt;
  // A wrong digit is still a move, unlike the refusals above, which answer nothing.
  if (kAnswer.at(entered) != digit) return kDefault;
  Board keyed = board;
  keyed.at(entered) = digit;
  return keyed;
}

std::optional<int> KeypadRules::Next(const Board& board) {
  const int entered = Entered(board);
  if (!IsValid(board) || entered == kPositions) return std::nullopt;
  return kAnswer.at(entered);
}

}  // namespace sb

#pragma once

#include <algorithm>
#include <array>
#include <optional>

namespace sb {

// The rules of a combination lock: `Dials` dials side by side, counted from 1, each showing 1 to `Highest`.
// A move turns one dial on by one, the highest going round to 1, and the lock opens on the combination that
// `Lock` gives as its `kSolved`; `Lock` also gives the `kDefault` it starts on. A place's lock derives from
// it, with names of its own for the counts where its view reads better with them:
//
//   struct KioskLockRules : DialRules<KioskLockRules, 4, 9> {
//     static constexpr Board kDefault = {9, 3, 5, 9};
//     static constexpr Board kSolved = {4, 7, 1, 2};
//   };
template <class Lock, int Dials, int Highest>
struct DialRules {
  static_assert(Dials >= 1 && Highest >= 2);

  static constexpr int kDials = Dials;
  static constexpr int kHighest = Highest;

  using Board = std::array<int, Dials>;  // Dial 1 first.
  using Move = int;                      // The dial turned, from 1.

  static bool IsValid(const Board& board) {
    return std::ranges::all_of(board, [](int value) { return value >= 1 && value <= Highest; });
  }
  static bool IsSolved(const Board& board) { return board == Lock::kSolved; }
  static std::optional<Board> Apply(const Board& board, Move dial) {
    if (dial < 1 || dial > Dials) return std::nullopt;
    Board turned = board;
    int& value = turned[dial - 1];
    value = value % Highest + 1;
    return turned;
  }

  // Whether the dial shows its part of the combination.
  static bool IsRight(const Board& board, int dial) {
    return board.at(dial - 1) == Lock::kSolved.at(dial - 1);
  }
  // The first dial, from 1, that does not show its part yet; none on the combination.
  static std::optional<int> FirstWrong(const Board& board) {
    for (int dial = 1; dial <= Dials; ++dial) {
      if (!IsRight(board, dial)) return dial;
    }
    return std::nullopt;
  }
};

}  // namespace sb

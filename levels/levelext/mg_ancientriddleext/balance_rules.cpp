/*
 * Works out the balance riddle without touching the scene. Tilt turns the weights into a whole
 * number, from which both drawing angles and the test for a drop follow. Apply makes one swap on a
 * copy of the board, and both searches step through Apply, so they obey the same rules as a played
 * move.
 */
#include "levels/levelext/mg_ancientriddleext/balance_rules.h"

#include <algorithm>
#include <numbers>
#include <queue>
#include <set>
#include <utility>

namespace sb {
namespace {

constexpr float kAngleStep = std::numbers::pi_v<float> / 16;
constexpr float kMazeTurnsPerTilt = 4;
// Not quite −π/2: the maze's drawing stands a hair off its axis.
constexpr float kMazeDefaultAngle = -1.57f;
constexpr int kQuartersPerUnit = 4;

// The range is tested first because it guards the index: a won board's layer, 5, has no opening.
bool Opens(int layer, const BalanceRules::Slots& slots) {
  return layer >= 1 && layer <= BalanceRules::kLayers &&
         BalanceRules::Tilt(slots) == BalanceRules::kOpenings[layer - 1];
}

}  // namespace

// The division is exact: all four weights are odd and add up to 16, so the sides differ by a
// multiple of 4. With figures 4 and 2 on the left, 3 + 1 − 5 − 7 = −8 gives a tilt of −2.
int BalanceRules::Tilt(const Slots& slots) {
  const auto weight = [&slots](int pan) { return kQuarters[slots[pan] - 1]; };
  return (weight(0) + weight(1) - weight(2) - weight(3)) / kQuartersPerUnit;
}

float BalanceRules::RingAngle(const Slots& slots) { return static_cast<float>(Tilt(slots)) * kAngleStep; }

float BalanceRules::MazeAngle(const Slots& slots) {
  return RingAngle(slots) * kMazeTurnsPerTilt + kMazeDefaultAngle;
}

// A figure that is on no pan gives kFigures, one past the last slot, so the result is an index
// only for a figure on the board.
int BalanceRules::PanOf(const Slots& slots, int figure) {
  return static_cast<int>(std::ranges::find(slots, figure) - slots.begin());
}

// A board that stands at its ring's opening could only come of a drop that did not happen; a solved one
// was left by the last drop, at the innermost ring's opening.
bool BalanceRules::IsValid(const Board& board) {
  // Comparing a sorted copy with 1, 2, 3, 4 rejects duplicates and unknown figures before Tilt
  // uses the slots as indexes.
  Slots sorted = board.slots;
  std::ranges::sort(sorted);
  if (sorted != kDefault.slots || board.layer < 1 || board.layer > kWon) return false;
  if (board.layer == kWon) return Tilt(board.slots) == kOpenings[kLayers - 1];
  return !Opens(board.layer, board.slots);
}

std::optional<BalanceRules::Board> BalanceRules::Apply(const Board& board, const Move& move) {
  const auto is_figure = [](int figure) { return figure >= 1 && figure <= kFigures; };
  if (IsSolved(board) || !is_figure(move.first) || !is_figure(move.second) || move.first == move.second) {
    return std::nullopt;
  }
  Board next = board;
  std::swap(next.slots[PanOf(board.slots, move.first)], next.slots[PanOf(board.slots, move.second)]);
  // One swap drops the ball one ring at most: neighbouring openings differ, so the tilt that
  // opened this ring cannot also open the next.
  if (Opens(next.layer, next.slots)) ++next.layer;
  return next;
}

// Swaps never lift the ball, so a search forwards from the board meets every way to the end.
std::optional<int> BalanceRules::SwapsToSolve(const Board& board) {
  if (!IsValid(board)) return std::nullopt;
  const auto key = [](const Board& at) { return std::pair(at.layer, at.slots); };
  std::set<std::pair<int, Slots>> seen = {key(board)};
  std::queue<std::pair<Board, int>> frontier;
  frontier.emplace(board, 0);
  while (!frontier.empty()) {
    // Copied, not referenced, since the pop destroys the front element.
    const auto [at, swaps] = frontier.front();
    frontier.pop();
    if (IsSolved(at)) return swaps;
    for (int first = 1; first <= kFigures; ++first) {
      for (int second = first + 1; second <= kFigures; ++second) {
        const std::optional<Board> next = Apply(at, {first, second});
        // Boards are marked as seen when queued, so each is expanded once, and the first solved
        // one to reach the front has the fewest swaps. The default board needs four: 1 with 4
        // twice, then 2 with 3 twice, a drop each time.
        if (next && seen.insert(key(*next)).second) frontier.emplace(*next, swaps + 1);
      }
    }
  }
  return std::nullopt;
}

std::optional<BalanceRules::Move> BalanceRules::NextSwap(const Board& board, int held) {
  std::optional<Move> best;
  int fewest = 0;
  for (int first = 1; first <= kFigures; ++first) {
    for (int second = first + 1; second <= kFigures; ++second) {
      if (held != 0 && held != first && held != second) continue;
      const std::optional<Board> next = Apply(board, {first, second});
      const std::optional<int> swaps = next ? SwapsToSolve(*next) : std::nullopt;
      if (!swaps || (best && *swaps >= fewest)) continue;
      fewest = *swaps;
      // The held figure comes first in the move: with 4 held on the default board, the best pair,
      // 1 and 4, is returned as {4, 1}.
      best = held == second ? Move{second, first} : Move{first, second};
    }
  }
  return best;
}

}  // namespace sb

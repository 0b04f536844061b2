/*
 * Keeps score of the cup game as a row of passed stages, and traces the ball through one swap at a
 * time.
 */
#include "levels/level/mg_parrot3/cup_rules.h"

#include <algorithm>

namespace sb {
namespace {

bool IsPlace(int place) { return place >= 1 && place <= CupRules::kPlaces; }

}  // namespace

bool CupRules::IsValid(const Board& board) {
  if (!std::ranges::all_of(board, [](int passed) { return passed == 0 || passed == 1; })) return false;
  // Passed stages must lead: {1, 0, 0} is valid and plays stage 2, {0, 1, 0} is not.
  return std::ranges::is_sorted(board, std::greater<>());
}

std::optional<int> CupRules::Stage(const Board& board) {
  const auto open = std::ranges::find(board, 0);
  if (open == board.end()) return std::nullopt;
  return static_cast<int>(open - board.begin()) + 1;
}

std::optional<CupRules::Board> CupRules::Apply(const Board& board, const Move& move) {
  const std::optional<int> stage = Stage(board);
  if (!stage || !IsPlace(move.cup) || !IsPlace(move.ball)) return std::nullopt;
  Board next = board;
  // A wrong cup returns the board unchanged, not nullopt, which is kept for refused moves.
  if (move.cup == move.ball) next[*stage - 1] = 1;
  return next;
}

int CupRules::Follow(int ball, const Swap& swap) {
  if (ball == swap.a) return swap.b;
  if (ball == swap.b) return swap.a;
  return ball;
}

}  // namespace sb

/*
 * Works out the maze's rules on a character plan, apart from any scene. Cell (row, column) sits at
 * plan place (2 * row + 1, 2 * column + 1), and the places between hold walls or passages. Apply
 * tests a step against the plan and the doors' arms, then returns a changed copy of the board.
 */
#include "levels/level/rm_mayusapartment3/maze_rules.h"

#include <array>
#include <cstdlib>

namespace sb {
namespace {

using Rules = MazeRules;

char PlanAt(int y, int x) { return Rules::kPlan[y][x]; }

Rules::Cell Find(char mark) {
  for (int row = 0; row < Rules::kRows; ++row) {
    for (int column = 0; column < Rules::kColumns; ++column) {
      if (PlanAt(2 * row + 1, 2 * column + 1) == mark) return {row, column};
    }
  }
  return {};
}

bool Inside(const Rules::Cell& cell) {
  return cell.row >= 0 && cell.row < Rules::kRows && cell.column >= 0 && cell.column < Rules::kColumns;
}

// A quarter turn more or less; four in one direction bring a door back to where it started.
int Turned(int turns, int by) { return (turns + by) % Rules::kFullTurn; }

}  // namespace

Rules::Cell MazeRules::Start() { return Find('S'); }
Rules::Cell MazeRules::End() { return Find('E'); }

char MazeRules::At(const Cell& cell) { return PlanAt(2 * cell.row + 1, 2 * cell.column + 1); }

// Unlike Find, this searches the whole plan and returns plan coordinates, not a maze cell.
Rules::Cell MazeRules::DoorSpot(int door) {
  for (int y = 0; y < static_cast<int>(kPlan.size()); ++y) {
    for (int x = 0; x < static_cast<int>(kPlan[y].size()); ++x) {
      if (PlanAt(y, x) == '0' + door) return {y, x};
    }
  }
  return {};
}

Rules::Cell MazeRules::PlateCell(int plate) { return Find(static_cast<char>('a' + plate - 1)); }

Rules::Cell MazeRules::DoorArm(const Board& board, int door) {
  // Right, up, left, down: a quarter turn anticlockwise each.
  constexpr std::array<Cell, kFullTurn> kWays = {{{0, 1}, {-1, 0}, {0, -1}, {1, 0}}};
  // The remainder of a negative sum is negative, hence the second one: -1 becomes 3, which is
  // down.
  const int way = ((kUnturnedArms[door - 1] + board.turns[door - 1]) % kFullTurn + kFullTurn) % kFullTurn;
  const Cell post = DoorSpot(door);
  return {post.row + kWays[way].row, post.column + kWays[way].column};
}

bool MazeRules::IsValid(const Board& board) {
  if (!Inside(board.knob)) return false;
  for (int turns : board.turns) {
    // Turns of either sign are valid from -3 to 3, the range that Turned yields.
    if (std::abs(turns) >= kFullTurn) return false;
  }
  return true;
}

std::optional<Rules::Board> MazeRules::Apply(const Board& board, const Move& step) {
  if (std::abs(step.row) + std::abs(step.column) != 1 || IsSolved(board)) return std::nullopt;
  const Cell to{board.knob.row + step.row, board.knob.column + step.column};
  if (!Inside(to)) return std::nullopt;
  // From cell (0, 0) a step right crosses plan place (1, 2), between (1, 1) and (1, 3).
  const Cell passage{2 * board.knob.row + 1 + step.row, 2 * board.knob.column + 1 + step.column};
  if (PlanAt(passage.row, passage.column) == '#') return std::nullopt;
  for (int door = 1; door <= kDoors; ++door) {
    // Arms are tested as they stand before the step; a plate at its end turns doors only
    // afterwards.
    if (DoorArm(board, door) == passage) return std::nullopt;
  }
  Board next = board;
  next.knob = to;
  const char here = At(to);
  if (here >= 'a' && here < 'a' + kPlates) {
    const auto& row = kPlateTurns[here - 'a'];
    for (int door = 0; door < kDoors; ++door) next.turns[door] = Turned(next.turns[door], row[door]);
  }
  return next;
}

}  // namespace sb

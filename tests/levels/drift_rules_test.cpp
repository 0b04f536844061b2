/*
 * Checks the rules of the drift puzzle on boards held as plain values: which lines can be drawn,
 * what a move leaves, and what a restart, a save and a validity check make of a board. Apply hands
 * back a new board, or nothing for an illegal move, so one board can serve several checks. The
 * last test plays all the yards through with the exhaustive solver.
 */
#include <gtest/gtest.h>

#include "tests/levels/drift_solver.h"

namespace sb {
namespace {

using Rules = DriftRules;
using Cell = DriftCell;

// Levels count from 1 but the yard lists from 0, so AtLevel(3) plays levels[2]. Earlier yards keep
// their drifts.
DriftBoard AtLevel(int level) {
  DriftBoard board = Rules::Default();
  board.header.current_lvl = level;
  return board;
}

TEST(DriftRulesTest, LinesRunToTheFarthestDriftOfTheFormInEachDirection) {
  const DriftBoard board = Rules::Default();
  // A line names the drifts it passes, not the empty cells: from {2, 1} to {2, 5} it lists {2, 2}
  // but neither {2, 3} nor {2, 4}.
  EXPECT_EQ(Rules::LinesOf(board, {2, 1}),
            (std::vector<Rules::Line>{{{2, 1}, {5, 1}}, {{2, 1}, {2, 2}, {2, 5}}}));
  EXPECT_TRUE(Rules::LinesOf(board, {1, 1}).empty());  // Its diagonal is blocked by a drift of another form.
  EXPECT_EQ(Rules::Path(board, {{2, 1}, {2, 2}}), (Rules::Line{{2, 1}, {2, 2}}));
  EXPECT_EQ(Rules::Path(board, {{2, 1}, {2, 5}}), (Rules::Line{{2, 1}, {2, 2}, {2, 5}}));
  EXPECT_FALSE(Rules::Path(board, {{1, 1}, {5, 5}}));  // Another form between.
  EXPECT_FALSE(Rules::Path(board, {{1, 1}, {6, 3}}));  // Not in line.
  // A move needs two different cells.
  EXPECT_FALSE(Rules::Path(board, {{2, 1}, {2, 1}}));
  EXPECT_FALSE(Rules::Path(board, {{1, 1}, {2, 1}}));  // Another form.

  const DriftBoard third = AtLevel(3);
  EXPECT_TRUE(Rules::Path(third, {{6, 1}, {5, 2}}));  // Diagonal neighbours.
  EXPECT_TRUE(Rules::Path(third, {{1, 2}, {1, 4}}));  // Across an empty cell.
}

TEST(DriftRulesTest, AClearedYardBringsTheNextAndTheLastOneWins) {
  DriftBoard board = Rules::Default();
  for (auto& slot : board.levels[0]) {
    // Only the two ends of the coming move stay, so that single move clears the yard.
    if (slot && slot->cords != Cell{2, 1} && slot->cords != Cell{5, 1}) slot.reset();
  }
  const auto next = Rules::Apply(board, {{2, 1}, {5, 1}});
  ASSERT_TRUE(next);
  EXPECT_EQ(next->header.current_lvl, 2);
  EXPECT_EQ(Rules::DriftCount(next->Current()), 13);
  EXPECT_FALSE(Rules::IsSolved(*next));

  DriftBoard last = AtLevel(3);
  for (auto& slot : last.levels[2]) {
    if (slot && slot->cords != Cell{6, 1} && slot->cords != Cell{5, 2}) slot.reset();
  }
  const auto won = Rules::Apply(last, {{6, 1}, {5, 2}});
  ASSERT_TRUE(won);
  // There is no fourth yard to go on to, so clearing the third solves the puzzle.
  EXPECT_TRUE(Rules::IsSolved(*won));
  EXPECT_TRUE(Rules::IsSolved(Rules::Solved()));
  EXPECT_FALSE(Rules::IsSolved(Rules::Default()));
}

TEST(DriftRulesTest, ARestartKeepsTheYardReached) {
  DriftBoard board = AtLevel(2);
  // Drops a drift so that the restart has something to put back.
  board.levels[1][0].reset();
  const DriftBoard restarted = Rules::Restarted(board);
  EXPECT_EQ(restarted.header.current_lvl, 2);
  EXPECT_EQ(restarted.levels, Rules::Default().levels);
}

TEST(DriftRulesTest, KeepsTheGapsWhenSavedAndRefusesWhatPlayCannotReach) {
  DriftBoard board = Rules::Default();
  board.levels[0][2].reset();
  DriftBoard loaded{};
  ASSERT_TRUE(FromSaved(ToSaved(board), loaded));
  EXPECT_EQ(loaded, board);
  // The header comes first and the three yards follow, so the first yard is item 1. Its removed
  // drift stays as an empty entry, which keeps the later slots in place.
  EXPECT_EQ(ToSaved(board).Items().size(), 4u);
  EXPECT_TRUE(ToSaved(board).Items()[1].Items()[2].IsNothing());
  EXPECT_EQ(ToSaved(board).Items()[0]["current_lvl"].Number(), 1);
  EXPECT_TRUE(Rules::IsValid(board) && Rules::IsValid(Rules::Solved()));

  // Four boards that play can't produce: a drift away from its own cell, a level past the last, a
  // list that lost a slot instead of emptying it, and a current yard with no drifts, which Apply
  // would already have left behind.
  DriftBoard moved = Rules::Default();
  moved.levels[0][0]->cords = {6, 5};
  DriftBoard beyond = Rules::Default();
  beyond.header.current_lvl = 4;
  DriftBoard short_list = Rules::Default();
  short_list.levels[1].pop_back();
  DriftBoard empty_yard = AtLevel(2);
  for (auto& slot : empty_yard.levels[1]) slot.reset();
  for (const DriftBoard& bad : {moved, beyond, short_list, empty_yard}) EXPECT_FALSE(Rules::IsValid(bad));
}

TEST(DriftRulesTest, EveryYardCanBeClearedButAHastyFirstMoveCanStrandTheFirst) {
  DriftBoard board = Rules::Default();
  for (int level = 1; level <= DriftBoard::kLevels; ++level) {
    const auto moves = SolveYard(board);
    ASSERT_TRUE(moves) << level;
    // The solver returns only legal moves, so Apply's result can be used directly. A yard's last
    // move also brings up the next yard for the next pass.
    for (const auto& move : *moves) board = *Rules::Apply(board, move);
  }
  EXPECT_TRUE(Rules::IsSolved(board));

  // This first move is legal, but the solver tries every move that follows, so its empty answer
  // proves that the yard can't be cleared any more.
  const auto stranded = Rules::Apply(Rules::Default(), {{3, 3}, {5, 5}});
  ASSERT_TRUE(stranded);
  EXPECT_FALSE(SolveYard(*stranded));
}

}  // namespace
}  // namespace sb

/*
 * Checks the rules of a two-ring puzzle without running the game: when a piece can be pressed in,
 * when a ring can turn, which boards are valid and how they are saved. The odd pieces belong to
 * the inner ring, which must be complete before the others go in. The last test feeds the same
 * Apply, IsValid and IsSolved to a search, tying the single rules to a start that can be won.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/core/saved_fields.h"
#include "levels/level/mg_defrost2/ring_rules.h"
#include "tests/support/board_search.h"

namespace sb {
namespace {

using Rules = RingRules;
using Kind = Rules::Move::Kind;

// Pieces count from 1 but are stored from 0, so piece 16 lands in set[15]. Nothing is validated
// here, which lets tests build boards that play cannot reach.
Rules::Board WithSet(std::vector<int> pieces, std::array<int, 2> ring) {
  Rules::Board board{ring, {}};
  for (const int piece : pieces) board.set[piece - 1] = true;
  return board;
}

Rules::Board InnerDone(std::array<int, 2> ring) { return WithSet({1, 3, 5, 7, 9, 11, 13, 15}, ring); }

TEST(RingRulesTest, OnlyThePiecesDecideTheWin) {
  EXPECT_TRUE(Rules::IsSolved(Rules::kSolved));
  // Same pieces as kSolved with the rings turned elsewhere, so ring positions must not count.
  EXPECT_TRUE(Rules::IsSolved({{4, 7}, Rules::kSolved.set}));
  EXPECT_FALSE(Rules::IsSolved(Rules::kDefault));
  EXPECT_FALSE(Rules::IsSolved(InnerDone({1, 1})));
}

TEST(RingRulesTest, EachPieceStandsUprightAtOnePosition) {
  const int positions[Rules::kPieces] = {4, 6, 1, 2, 5, 6, 6, 1, 7, 1, 8, 4, 2, 1, 7, 3};
  for (int piece = 1; piece <= Rules::kPieces; ++piece) {
    EXPECT_EQ(Rules::PlaceablePosition(piece), positions[piece - 1]) << piece;
    EXPECT_EQ(Rules::SectorInFront(piece, positions[piece - 1]), Rules::SectorOf(piece)) << piece;
  }
}

TEST(RingRulesTest, PressesAndTurns) {
  const struct {
    Rules::Board board;
    Rules::Move move;
    bool legal;
  } cases[] = {
      {Rules::kDefault, {Kind::kPress, 1}, true},
      {Rules::kDefault, {Kind::kPress, 3}, false},       // Tilted.
      {WithSet({1}, {4, 2}), {Kind::kPress, 1}, false},  // Already in.
      {Rules::kDefault, {Kind::kPress, 4}, false},       // Upright, but the inner ring comes first.
      {InnerDone({1, 2}), {Kind::kPress, 4}, true},
      {InnerDone({1, 2}), {Kind::kTurn, Rules::kInner, 1}, false},  // A whole inner ring stays still.
      {InnerDone({1, 2}), {Kind::kTurn, Rules::kOuter, -1}, true},
      {Rules::kDefault, {Kind::kTurn, Rules::kOuter, 1}, true},  // The outer ring turns at any time.
      {Rules::kDefault, {Kind::kTurn, Rules::kInner, 2}, false},
      {Rules::kDefault, {Kind::kTurn, 3, 1}, false},
      {Rules::kDefault, {Kind::kPress, 17}, false},
  };
  for (const auto& [board, move, legal] : cases) {
    EXPECT_EQ(Rules::Apply(board, move).has_value(), legal)
        << static_cast<int>(move.kind) << " " << move.number;
  }
  // Positions run from 1 to 8 and wrap both ways: 8 plus 1 gives 1, and 1 minus 1 gives 8.
  EXPECT_EQ(Rules::Apply({{8, 1}, {}}, {Kind::kTurn, Rules::kInner, 1})->ring[0], 1);
  EXPECT_EQ(Rules::Apply({{8, 1}, {}}, {Kind::kTurn, Rules::kOuter, -1})->ring[1], 8);
}

TEST(RingRulesTest, KnowsWhetherAPieceFacesATakenPlace) {
  // Piece 1 went in at inner position 4; one step on, at 5, piece 11 faces that taken place while
  // piece 5 stands upright.
  const Rules::Board board = WithSet({1}, {5, 2});
  EXPECT_TRUE(Rules::IsFacingASetPiece(board, 11));
  EXPECT_TRUE(Rules::IsPlaceable(board, 5));
  EXPECT_FALSE(Rules::IsFacingASetPiece(Rules::kDefault, 3));
}

TEST(RingRulesTest, RefusesBoardsThatPlayCannotReachAndKeepsTheOthersWhenSaved) {
  EXPECT_FALSE(Rules::IsValid({{0, 2}, {}}));
  EXPECT_FALSE(Rules::IsValid({{4, 9}, {}}));
  // Piece 2 is in while the inner ring still lacks pieces.
  EXPECT_FALSE(Rules::IsValid(WithSet({1, 2}, {4, 2})));
  EXPECT_TRUE(Rules::IsValid(Rules::kSolved));

  const Rules::Board board = WithSet({1, 3, 5}, {7, 3});
  Rules::Board loaded = Rules::kDefault;
  ASSERT_TRUE(FromSaved(ToSaved(board), loaded));
  EXPECT_EQ(loaded, board);
  EXPECT_EQ(ToSaved(board)["ring"].Items().size(), 2u);
  EXPECT_EQ(ToSaved(board)["set"].Items().size(), 16u);
}

// Walks the boards that play can reach from the start until one is solved.
TEST(RingRulesTest, TheStartCanBeSolved) {
  std::vector<Rules::Move> moves;
  for (int ring = 1; ring <= Rules::kRings; ++ring) {
    for (const int side : {1, -1}) moves.push_back({Kind::kTurn, ring, side});
  }
  for (int piece = 1; piece <= Rules::kPieces; ++piece) moves.push_back({Kind::kPress, piece});
  // Each board needs its own number, or the search would take two boards for one. The rings give 0
  // to 63 and each piece adds a bit, 22 bits in all: rings {4, 2} give 3 * 8 + 1 = 25, then
  // sixteen doublings follow.
  const auto key = [](const Rules::Board& board) {
    unsigned code = (board.ring[0] - 1) * Rules::kPositions + board.ring[1] - 1;
    for (const bool set : board.set) code = code * 2 + set;
    return code;
  };
  BoardSearch<Rules::Board, Rules::Move, unsigned> search(moves, Rules::Apply, key);
  EXPECT_TRUE(search.ShortestWay(Rules::kDefault, Rules::IsSolved,
                                 [](const Rules::Board& board) { EXPECT_TRUE(Rules::IsValid(board)); }));
}

}  // namespace
}  // namespace sb

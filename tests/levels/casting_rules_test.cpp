/*
 * Checks the rules of casting the bell as pure functions on a Board, without a running game.
 * Rules::Apply takes a board and a move and returns the next board, or an empty optional if the
 * move is not allowed. Single moves and saved boards are tested first, then a search tries the
 * moves from the starting board onwards.
 */
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "game/core/saved_fields.h"
#include "levels/level/mg_bell2/casting_rules.h"
#include "tests/support/board_search.h"

namespace sb {
namespace {

using Rules = CastingRules;
using Board = Rules::Board;
using Move = Rules::Move;

constexpr Board kReady = {.clk_fire = true, .use_ladle = true, .use_key = true, .clk1_form = true};
constexpr Board kBronzeInLadle = {.clk_fire = true, .use_ladle = true, .use_oldbell = true};

TEST(CastingRulesTest, EveryStepWaitsForWhatItNeeds) {
  const struct {
    Board board;
    Move move;
    bool legal;
  } cases[] = {
      {Rules::kDefault, Move::kLightStove, true},
      {Rules::kDefault, Move::kSetLadle, true},  // The fire need not burn yet.
      {Rules::kDefault, Move::kOpenBox, false},  // Only once the ladle is on the stove.
      {Rules::kDefault, Move::kCloseMould, true},
      {{.use_ladle = true, .use_key = true}, Move::kFastenMould, false},  // An open mould takes no braces.
      {{.use_ladle = true}, Move::kMeltBell, false},                      // A cold stove.
      {kBronzeInLadle, Move::kMeltSilver, false},                         // One metal at a time.
      {kBronzeInLadle, Move::kPour, false},                               // Into an open mould.
      {Rules::kDefault, Move::kPour, false},                              // Nothing to pour.
      {kReady, Move::kQuench, false},
      {{.clk_fire = true}, Move::kLightStove, false},  // Done already.
  };
  for (const auto& [board, move, legal] : cases) {
    EXPECT_EQ(Rules::Apply(board, move).has_value(), legal) << static_cast<int>(move);
  }
}

TEST(CastingRulesTest, APourIntoALooseMouldRuinsTheCasting) {
  Board closed = kBronzeInLadle;
  closed.clk1_form = true;
  // Pouring into a mould that is closed but not fastened is a legal move with a bad end. Apply
  // returns the starting board, so the lit fire and the set ladle are lost too; an empty result,
  // meaning a refusal, would fail this comparison.
  EXPECT_EQ(Rules::Apply(closed, Move::kPour), Rules::kDefault);
  closed.use_key = closed.use_brace = true;
  const auto poured = Rules::Apply(closed, Move::kPour);
  // Stops the test here if the pour was refused, as the next line reads through the optional.
  ASSERT_TRUE(poured);
  EXPECT_TRUE(poured->use_bellform && !poured->HoldsMetal());
}

TEST(CastingRulesTest, OnlyTheCastBellIsSolvedAndSavedBoardsAreChecked) {
  EXPECT_TRUE(Rules::IsSolved(Rules::kSolved));
  EXPECT_FALSE(Rules::IsSolved(Rules::kDefault));
  EXPECT_TRUE(Rules::IsValid(Rules::kDefault) && Rules::IsValid(Rules::kSolved));
  for (const Board& unreachable :
       {Board{.use_brace = true}, Board{.use_tongs = true}, Board{.clk_fire = true, .use_oldbell = true},
        Board{.clk_fire = true, .use_ladle = true, .use_oldbell = true, .use_silver = true}}) {
    EXPECT_FALSE(Rules::IsValid(unreachable));
  }
  Board loaded{};
  ASSERT_TRUE(FromSaved(ToSaved(kBronzeInLadle), loaded));
  EXPECT_EQ(loaded, kBronzeInLadle);
  EXPECT_TRUE(ToSaved(kBronzeInLadle)["use_oldbell"].Flag());
}

// Every board that play reaches is sound, and the cast bell is among them.
TEST(CastingRulesTest, TheBellCanBeCast) {
  std::vector<Move> moves;
  // Relies on the moves being numbered from 0 without gaps and on kQuench being the last. A move
  // added after it would never be tried.
  for (int move = 0; move <= static_cast<int>(Move::kQuench); ++move)
    moves.push_back(static_cast<Move>(move));
  const auto key = [](const Board& b) {
    // The search tells boards apart by this key. A new field of Board that affects play belongs
    // here as well, or two boards that differ only in it would count as one and part of the play
    // could go unsearched.
    return std::tuple(b.clk_fire, b.use_ladle, b.use_key, b.use_brace, b.clk1_form, b.use_oldbell,
                      b.use_bellform, b.use_silver, b.use_silverform, b.use_tongs);
  };
  BoardSearch<Board, Move, decltype(key(Board{}))> search(moves, Rules::Apply, key);
  bool solved = false;
  for (const Board& board : search.Reachable(Rules::kDefault)) {
    EXPECT_TRUE(Rules::IsValid(board));
    solved = solved || Rules::IsSolved(board);
  }
  EXPECT_TRUE(solved);
}

}  // namespace
}  // namespace sb

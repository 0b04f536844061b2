/*
 * Checks the rules of three mini-games directly on board values, with no room entered: which
 * boards are valid or solved, when a row's circuit closes and how power spreads.
 */
#include <gtest/gtest.h>

#include <vector>

#include "levels/level/mg_hotwater1/valve_rules.h"
#include "levels/level/mg_lighting1/disc_rules.h"
#include "levels/level/mg_repaircar1/wiring_rules.h"

namespace sb {
namespace {

TEST(MiniGameRulesTest, RefuseBoardsThatPlayCannotReach) {
  // Here 1 stands twice and 2 is missing; the wiring board below has 11 in place of 9.
  EXPECT_FALSE(ValveRules::IsValid({{1, 1, 3, 4, 5, 6, 7, 8}, {}}));
  EXPECT_FALSE(ValveRules::IsValid({ValveRules::kDefault.valves, {0, 4, 0, 0}}));
  EXPECT_FALSE(DiscRules::IsValid({1, 1, 1, 1, 9, 1, 1, 1, 1}));
  EXPECT_FALSE(WiringRules::IsValid({{{1, 2, 3}, {4, 5, 6}, {7, 8, 11}}}));
}

TEST(MiniGameRulesTest, OnlyTheSymmetricDiscsMayStandOnTheirHeads) {
  EXPECT_TRUE(DiscRules::IsSolved({1, 1, 1, 1, 1, 5, 1, 1, 5}));
  EXPECT_FALSE(DiscRules::IsSolved({1, 1, 1, 1, 5, 1, 1, 1, 1}));
}

TEST(MiniGameRulesTest, ARowsCircuitClosesWhenItsThreeDiscsStandUpright) {
  // The board reads three discs to a row, so row 2 is 2, 1, 5: its last disc may stand at 5, but
  // the 2 keeps it open.
  const DiscRules::Board board = {1, 1, 1, 1, 5, 5, 2, 1, 5};
  EXPECT_TRUE(DiscRules::IsRowClosed(board, 0));
  EXPECT_FALSE(DiscRules::IsRowClosed(board, 1));  // The cottage on its head breaks the middle row.
  EXPECT_FALSE(DiscRules::IsRowClosed(board, 2));
  EXPECT_TRUE(DiscRules::IsRowClosed({2, 6, 3, 1, 1, 5, 2, 5, 8}, 1));
}

TEST(MiniGameRulesTest, PowerReachesTheContactsWaveByWave) {
  const struct {
    WiringRules::Board board;
    std::vector<int> contacts;
    std::vector<int> waves;  // In which each is recorded, from 1.
  } cases[] = {
      {WiringRules::kDefault, {11, 15, 14, 13}, {1, 5, 6, 6}},
      {WiringRules::kSolved, {11, 12, 13, 14, 15, 16}, {1, 3, 6, 9, 11, 12}},
  };
  for (const auto& expected : cases) {
    const auto flow = WiringRules::Flow(expected.board);
    std::vector<int> waves;
    // Resizing fills only the new slots, so a contact keeps the number of the wave that first
    // listed it: 15 on the default board gets 5, and the two after it get 6. This relies on lists
    // that only grow.
    for (int i = 0; i < std::ssize(flow); ++i) waves.resize(flow[i].contacts.size(), i + 1);
    EXPECT_EQ(flow.back().contacts, expected.contacts);
    EXPECT_EQ(waves, expected.waves);
  }
  EXPECT_TRUE(WiringRules::IsSolved({{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}}));
}

}  // namespace
}  // namespace sb

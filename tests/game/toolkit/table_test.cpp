/*
 * Checks the helpers for lists, maps and boards, and the small stack, with values short enough to
 * follow by hand. Positions count from 1, so 0 is free to mean that nothing was found.
 */
#include "game/toolkit/table.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "game/toolkit/stack.h"

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::FieldsAre;
using List = std::vector<int>;

TEST(Table, WalksAndTurnsBoards) {
  // The second row is one cell short. The walk still takes the first row's width and reports the
  // gap as an empty value, numbered like a real cell.
  const Board<int> ragged{{1, 2}, {3}};
  EXPECT_THAT(Table::Iterate2d(ragged), ElementsAre(FieldsAre(1, 1, 1, 1), FieldsAre(2, 1, 2, 2),
                                                    FieldsAre(3, 2, 1, 3), FieldsAre(4, 2, 2, std::nullopt)));
  EXPECT_FALSE(Table::CellExist(ragged, 0, 1));
  // A cell that holds false counts as missing, just as one outside the board does.
  EXPECT_FALSE(Table::CellExist(Board<bool>{{false}}, 1, 1));
  EXPECT_EQ(Table::Transpose(Board<int>{{1, 2, 3}, {4, 5, 6}}), (Board<int>{{1, 4}, {2, 5}, {3, 6}}));
}

TEST(Table, SearchesCountsAndCompares) {
  const std::map<std::string, List> record{{"x", {7, 8}}, {"y", {9}}};
  // The search goes one level into the lists, and KeyOf then answers with the outer key, "x".
  EXPECT_TRUE(Table::Contains(record, 8));
  EXPECT_TRUE(Table::Contains(std::vector<std::string>{"key"}, "key"));
  EXPECT_EQ(Table::KeyOf(record, 8), "x");
  // 4 stands at 1 and 3; the last match wins.
  EXPECT_EQ(Table::KeyOf(List{4, 5, 4}, 4), 3);
  EXPECT_EQ(Table::KeyOf(List{4, 5, 4}, 6), 0);
  const std::vector<Board<int>> boards{{{5}}};  // Two levels down is too deep to look.
  EXPECT_FALSE(Table::Contains(boards, 5));
  EXPECT_EQ(Table::KeyOf(boards, 5), 0);
  EXPECT_EQ(Table::Count(record), 2);
  // The nested count adds the three numbers 7, 8 and 9 to the starting value 10.
  EXPECT_EQ(Table::Count(record, true, 10), 13);
  EXPECT_EQ(Table::Sum(Table::Chain(4)), 10);
  EXPECT_TRUE(Table::Equals(record, Table::Copy(record)));
  EXPECT_THAT(Table::Equals(Board<int>{{1}, {2}}, {{1}, {3}}), FieldsAre(false, 1, 2));
  // Lists of different length have no differing place to report, hence the zeros.
  EXPECT_THAT(Table::Equals(List{1, 2}, {1, 2, 3}), FieldsAre(false, 0, 0));
}

TEST(Table, ShuffleChangesTheOrderAndEndsWhenItCannot) {
  Random random(1);
  // Two elements have just one other order, so a shuffle that must change something gives 2, 1
  // each time.
  for (int i = 0; i < 20; ++i) EXPECT_THAT(Table::Shuffle(List{1, 2}, random), ElementsAre(2, 1));
  // Equal elements cannot change their order; the shuffle has to give up here instead of trying
  // forever.
  EXPECT_THAT(Table::Shuffle(List{7, 7, 7}, random), ElementsAre(7, 7, 7));
}

TEST(Table, CombinesElementByElement) {
  // 1 / 2.0 must stay 0.5, so the result cannot be a list of int.
  EXPECT_THAT(Table::Action(List{1, 2}, 2.0, std::divides()), ElementsAre(0.5, 1));
  // The shorter list sets the length: only 1 + 5 is computed.
  EXPECT_THAT(Table::Action(List{1, 2}, List{5}, std::plus()), ElementsAre(6));
  EXPECT_EQ(Table::Action(Board<int>{{1, 2}, {3}}, Board<int>{{1, 1}, {1}}, std::minus()),
            (Board<int>{{0, 1}, {2}}));
}

TEST(Stack, AnswersNothingOnceEmpty) {
  auto stack = StackOf<int>::New();
  stack.append(3);
  EXPECT_TRUE(stack.find(3));
  EXPECT_EQ(stack.pop(), 3);
  EXPECT_EQ(stack.pop(), std::nullopt);
}

}  // namespace
}  // namespace sb

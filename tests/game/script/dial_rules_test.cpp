#include "game/script/dial_rules.h"

#include <gtest/gtest.h>

#include <optional>

#include "game/script/puzzle_rules.h"

namespace sb {
namespace {

// Three dials of 1 to 4, the smallest lock that shows a turn going round and a dial left wrong between two
// right ones.
struct SmallLock : DialRules<SmallLock, 3, 4> {
  static constexpr Board kDefault = {4, 2, 1};
  static constexpr Board kSolved = {1, 3, 1};
};

static_assert(PuzzleRules<SmallLock>);

TEST(DialRulesTest, ATurnMovesOnlyItsDialAndTheHighestGoesRoundToOne) {
  EXPECT_EQ(SmallLock::Apply(SmallLock::kDefault, 1), (SmallLock::Board{1, 2, 1}));
  EXPECT_EQ(SmallLock::Apply(SmallLock::kDefault, 2), (SmallLock::Board{4, 3, 1}));
  EXPECT_EQ(SmallLock::Apply(SmallLock::kDefault, 0), std::nullopt);
  EXPECT_EQ(SmallLock::Apply(SmallLock::kDefault, 4), std::nullopt);
  EXPECT_FALSE(SmallLock::IsValid({1, 5, 1}));
  EXPECT_FALSE(SmallLock::IsValid({0, 3, 1}));
}

// The hint points at the first dial still wrong, so one that is right already is passed over.
TEST(DialRulesTest, TheFirstWrongDialIsTheFirstThatDoesNotShowItsPart) {
  EXPECT_EQ(SmallLock::FirstWrong(SmallLock::kDefault), 1);
  EXPECT_EQ(SmallLock::FirstWrong({1, 2, 2}), 2);
  EXPECT_EQ(SmallLock::FirstWrong({1, 3, 2}), 3);
  EXPECT_EQ(SmallLock::FirstWrong(SmallLock::kSolved), std::nullopt);
  EXPECT_TRUE(SmallLock::IsRight(SmallLock::kDefault, 3));
  EXPECT_TRUE(SmallLock::IsSolved(SmallLock::kSolved));
}

}  // namespace
}  // namespace sb

#include <gmock/gmock.h>

#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/core/saved_fields.h"
#include "game/hubs.h"
#include "levels/level/ho_unusuallock3/ring_lock.h"
#include "tests/support/chapter_search_fixture.h"

namespace sb {
namespace {

using Angles = RingLock::Angles;

// Which tasks can be picked at a set of angles, as a string of their first letters.
std::string Pickable(const Angles& angles) {
  std::string letters;
  for (const RingLock::Connection& connection : RingLock::Connections()) {
    if (RingLock::CanPick(angles, connection.task)) letters += connection.task[0];
  }
  return letters;
}

TEST(RingLockTest, PiecesLineUpOnlyAtTheirAnglesAndATurnEndsAtZero) {
  const struct {
    Angles angles;
    std::string pickable;
  } cases[] = {
      {{0, 0, 0, 0}, "a"},
      {{0, 1.06, 0, 0}, "abcdg"},  // "hhh" stops at -1.01, and ring 2 is 1.06 ahead of ring 1.
      {{0, 0.96, 0, 0}, "ah"},
      {{0, 0.78, 0, 0.25}, "aej"},
      {{0.2, 0.69, 0, 0.61}, "afk"},
      {{0, 0, 0, 0.42}, "ai"},
      {{0, 0, 1, 1.48}, "al"},
      {{0, 0, 0, 0.47}, "ail"},  // Both ends of a range count.
      {{0, 0.7, 5.9, 0}, "a"},   // 5.2 apart is -1.08 and a turn, which does not count.
  };
  for (const auto& [angles, pickable] : cases) EXPECT_EQ(Pickable(angles), pickable) << angles[1];

  Angles turned{};
  for (int tick = 0; tick < 315; ++tick) turned = RingLock::Turn(turned, 3);
  EXPECT_EQ(turned, (Angles{0, 0, 0, 0}));
  EXPECT_GT(RingLock::Turn(Angles{}, 3)[2], 0);
  EXPECT_FALSE(RingLock::IsValid({0, -0.1, 0, 0}));
  EXPECT_FALSE(RingLock::IsValid({0, 0, 7, 0}));
  EXPECT_TRUE(RingLock::IsValid({0, 0, RingLock::kFullTurn, 0}));
}

}  // namespace
}  // namespace sb

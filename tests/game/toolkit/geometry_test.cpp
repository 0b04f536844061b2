/*
 * Checks the angle, weight, crossing and curve helpers of the toolkit with plain numbers, without
 * starting a game. Points are compared through IsAt and computed floats mostly through the same
 * tolerance, kClose, while results that must be exact use EXPECT_EQ. The y axis points down the
 * screen, and the expected headings and turning directions rely on that.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "game/toolkit/anim/curves.h"
#include "game/toolkit/collision.h"
#include "game/toolkit/math_table.h"

namespace sb {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatNear;
using ::testing::Optional;
using ::testing::Pointwise;

constexpr float kClose = 0.001;

MATCHER_P2(IsAt, x, y, "") {
  *result_listener << "at " << arg.x << ", " << arg.y;
  return (arg - Vec2(x, y)).Length() < kClose;
}

TEST(Math, HeadingsRunCounterClockwiseWithRightAsAFullTurn) {
  // Up, (0, -10), is a quarter turn. Right gives 2 * kPi instead of 0, which leaves 0 for two
  // points that coincide and so have no heading.
  const std::pair<Vec2, float> cases[] = {
      {{10, 0}, 2 * kPi},      {{0, -10}, kPi / 2},       {{-10, 0}, kPi}, {{0, 10}, 1.5f * kPi},
      {{10, 10}, 1.75f * kPi}, {{-10, -10}, 0.75f * kPi}, {{0, 0}, 0}};
  for (const auto& [to, angle] : cases) EXPECT_NEAR(MathTable::AngGip({}, to).ang, angle, kClose);
}

TEST(Math, FoldsAnglesAndRounds) {
  EXPECT_NEAR(MathTable::AngNorm(-kPi / 2), 1.5 * kPi, kClose);
  // In float, -1e-9 plus a full turn would round to the full turn itself; the fold has to give 0.
  EXPECT_EQ(MathTable::AngNorm(-1e-9), 0);
  // 0.1 + 2 * kPi is about 6.383, only 0.18 from 6.2, so a full turn is added. In the next check 0
  // and 2 * kPi are equally far from kPi, and the angle stays as it is.
  EXPECT_NEAR(MathTable::AngCloser(0.1, 6.2), 0.1 + 2 * kPi, kClose);
  EXPECT_EQ(MathTable::AngCloser(0, kPi), 0);
  // The entries are multiples of a step of 1.047, so the last is 5 * 1.047 = 5.235 and not the
  // closer 5.236.
  EXPECT_THAT(MathTable::RotTable(6), ElementsAre(0.f, 1.047f, 2.094f, 3.141f, 4.188f, 5.235f));
  // A half goes up, towards zero here, whereas std::round would give -3.
  EXPECT_EQ(MathTable::Round(-2.5), -2);
  EXPECT_EQ(MathTable::Clamp(-1, 1, 0), 0);
  EXPECT_THAT(MathTable::OnCircle({}, 10, 4)[1].pos, IsAt(0, 10));
}

TEST(Math, WeightedDrawsSkipZeroAndCountAMissingWeightAsOne) {
  Random random(1);
  std::map<int, int> drawn;
  // The third weight is missing and counts as 1, so 3 has a share of 1 in 0 + 5 + 1: about 1000 of
  // 6000 draws.
  for (int i = 0; i < 6000; ++i) ++drawn[MathTable(random).CustomRandom(3, {0, 5})];
  EXPECT_EQ(drawn[1], 0);
  EXPECT_NEAR(drawn[3], 1000, 120);
}

TEST(Collision, CrossesLinesAndSegments) {
  const auto cross = CollisionTable::LineWithLine;
  EXPECT_THAT(cross({{0, 0}, {10, 10}}, {{0, 10}, {10, 0}}, Reach::kSegment), Optional(IsAt(5, 5)));
  EXPECT_THAT(cross({{0, 0}, {5, 5}}, {{5, 5}, {10, 0}}, Reach::kSegment), Optional(IsAt(5, 5)));
  // The lines meet at (1.5, 1.5), past the end (1, 1) of the first pair, so the same input has no
  // answer as segments.
  EXPECT_THAT(cross({{0, 0}, {1, 1}}, {{3, 0}, {2, 1}}, Reach::kLine), Optional(IsAt(1.5, 1.5)));
  EXPECT_FALSE(cross({{0, 0}, {1, 1}}, {{3, 0}, {2, 1}}, Reach::kSegment));
  // Coinciding lines share endless points, so there is no single crossing to return; the vertical
  // pair below is the same case without a slope.
  EXPECT_FALSE(cross({{0, 0}, {4, 2}}, {{0, 0}, {8, 4}}, Reach::kLine));
  EXPECT_FALSE(cross({{2, 0}, {2, 5}}, {{2, 1}, {2, 9}}, Reach::kLine));
}

TEST(Collision, RoundingNeverLosesACrossingWithAnAxisParallelSegment) {
  Random random(7);
  for (int i = 0; i < 2000; ++i) {
    // The slanted segment starts below 190 and ends above 510 on both axes, so a level from 200 to
    // 500 is crossed in every round and an empty answer can only come from rounding.
    const float level = random.Real(200, 500);
    const Segment slanted{{random.Real(0, 190), random.Real(0, 190)},
                          {random.Real(510, 1000), random.Real(510, 760)}};
    for (const Segment straight : {Segment{{0, level}, {1024, level}}, Segment{{level, 0}, {level, 768}}}) {
      ASSERT_TRUE(CollisionTable::LineWithLine(straight, slanted, Reach::kSegment));
      ASSERT_TRUE(CollisionTable::LineWithLine(slanted, straight, Reach::kSegment));
    }
  }
}

TEST(Collision, FindsFeetCirclesAndPolygons) {
  const Segment ground{{0, 0}, {10, 0}};
  EXPECT_THAT(CollisionTable::NormalFromDotToLine({20, 5}, ground, Reach::kLine), Optional(IsAt(20, 0)));
  EXPECT_FALSE(CollisionTable::NormalFromDotToLine({20, 5}, ground, Reach::kSegment));
  // The foot (5, 0) lies within the segment; it is the distance of 1200 that leaves the answer
  // empty.
  EXPECT_FALSE(CollisionTable::NormalFromDotToLine({5, 1200}, ground, Reach::kSegment));

  const Segment chord{{-10, 0}, {0, 10}};
  // Without an order the crossing farther from the segment's start comes first; kNearestFirst
  // turns the pair round.
  EXPECT_THAT(CollisionTable::LineWithCircle(chord, {}, 10),
              Optional(ElementsAre(IsAt(0, 10), IsAt(-10, 0))));
  EXPECT_THAT(CollisionTable::LineWithCircle(chord, {}, 10, CrossingOrder::kNearestFirst),
              Optional(ElementsAre(IsAt(-10, 0), IsAt(0, 10))));
  EXPECT_THAT(CollisionTable::LineWithCircle({{-20, -10}, {20, 10}}, {}, 10),
              Optional(ElementsAre(IsAt(8.944, 4.472), IsAt(-8.944, -4.472))));
  // This segment starts inside the circle and leaves it once, and one crossing does not make a
  // pair.
  EXPECT_FALSE(CollisionTable::LineWithCircle({{5, 3}, {20, 10}}, {}, 10));

  const std::vector<Vec2> square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
  EXPECT_THAT(CollisionTable::LineWithPolygon({{-5, 5}, {15, 5}}, square), Optional(IsAt(10, 5)));
  EXPECT_THAT(CollisionTable::LineWithPolygon({{-5, 5}, {15, 5}}, square, true), Optional(IsAt(0, 5)));
  EXPECT_FALSE(CollisionTable::LineWithPolygon(ground, {}));
}

TEST(Curves, SinFadeOutSwingsAndSettles) {
  std::vector<float> rows;
  for (const Key& key : AnimCurves::SinFadeOut(1, 0, 100)) rows.insert(rows.end(), {key.time, key.value[0]});
  // Time and value alternate. After the overshoot to 105 the distance from 100 shrinks on
  // alternating sides: 5, 4.6875, 3.75, 2.1875, 0.
  EXPECT_THAT(rows, Pointwise(FloatNear(kClose), std::vector<float>{0, 0, 0.5, 105, 0.625, 95.3125, 0.75,
                                                                    103.75, 0.875, 97.8125, 1, 100}));
}

TEST(Curves, SpiralWindsCounterClockwiseIntoItsEnd) {
  std::vector<Vec2> points;
  for (const Key& key : AnimCurves::Spiral({0, 0}, {100, 0}, 1, 1, 4))
    points.emplace_back(key.value[0], key.value[1]);
  // Four steps make one turn around the end point, and each takes 25 off the radius: 100 left, 75
  // below, 50 right, 25 above, then 0.
  EXPECT_THAT(points, ElementsAre(IsAt(0, 0), IsAt(100, 75), IsAt(150, 0), IsAt(100, -25), IsAt(100, 0)));
}

}  // namespace
}  // namespace sb

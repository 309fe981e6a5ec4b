// The numeric helpers: angles and sine tables with the truncated constants,
// bounds, the random spread, distances and directions, turning, vector
// arithmetic, proximity and whole parts.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "render/numeric.h"

namespace {

// Holds a direction (dx, dy) and the angle that angle_of must give for it.
struct AngleCase {
  double dx;
  double dy;
  double expected;
};

TEST(AngleOf, QuadrantsAndAxesUseTheTruncatedTurns) {
  // The expected values use the truncated constants themselves: 3.1415926535, half and one and a
  // half of it, and 6.283185307. Negative dx adds the half turn to atan. Positive dx with negative
  // dy adds the full turn. (0, 0) counts as straight along +y.
  const AngleCase cases[] = {
      {0.0, 0.0, 1.57079632675},
      {0.0, 3.0, 1.57079632675},
      {0.0, -5.0, 4.71238898025},
      {1.0, 0.0, 0.0},
      {-1.0, 0.0, 3.1415926535},
      {1.0, -1.0, 6.283185307 + atan(-1.0)},
      {1.0, 1.0, atan(1.0)},
      {-1.0, -1.0, 3.1415926535 + atan(1.0)},
      {-2.0, 1.0, 3.1415926535 + atan(-0.5)},
  };
  for (const AngleCase& c : cases)
    EXPECT_DOUBLE_EQ(angle_of(c.dx, c.dy), c.expected) << c.dx << ", " << c.dy;
}

TEST(SineTables, WrapEvery256StepsAndUseTheTruncatedStep) {
  // The tables must be filled before any lookup. Indices wrap modulo 256, so 300 reads as 44 and
  // (unsigned)-1 reads as 255.
  build_sine_tables();
  EXPECT_EQ(sin256(64), 1.0);
  EXPECT_EQ(sin256(0), 0.0);
  EXPECT_EQ(sin256(256), sin256(0));
  EXPECT_EQ(cos256(300), cos256(44));
  EXPECT_EQ(cos256(0), 1.0);
  // Half a turn of the truncated step lands just short of pi.
  EXPECT_EQ(sin256(128), sin(128 * 0.024543692603125));
  // Because the step is truncated, 128 steps fall just short of pi, so the sine stays slightly
  // above zero.
  EXPECT_GT(sin256(128), 0.0);
  EXPECT_EQ(sin256(static_cast<unsigned>(-1)), sin256(255));
}

TEST(BoundValue, TestsTheUpperBoundFirst) {
  // The arguments are value, upper, lower. When lower exceeds upper, the upper wins: 5 with bounds
  // 3 and 4 gives 3. A value equal to a bound is returned as is.
  EXPECT_EQ(bound_value(5, 3, 4), 3);
  EXPECT_EQ(bound_value(5, 10, 0), 5);
  EXPECT_EQ(bound_value(-1, 10, 0), 0);
  EXPECT_EQ(bound_value(11, 10, 0), 10);
  EXPECT_EQ(bound_value(10, 10, 0), 10);
}

TEST(RandomSpread, ShapesTheRemainderOfTheRandomNumber) {
  // These cases fit t = (n % 1000) / 1000 and a result of (t + t^3) * range / 2. For -1500, t is
  // -0.5, giving (-0.5 - 0.125) * 5 = -3.125. For 16384, t is 0.384.
  EXPECT_DOUBLE_EQ(spread_of(-1500, 10.0), -3.125);
  EXPECT_DOUBLE_EQ(spread_of(500, 16.0), 5.0);  // t 0.5 gives 5/16 of the range
  EXPECT_DOUBLE_EQ(spread_of(1000, 10.0), 0.0);
  EXPECT_DOUBLE_EQ(spread_of(16384, 10.0), (0.384 + 0.384 * 0.384 * 0.384) * 5.0);
  // The extremes stay strictly inside the range.
  EXPECT_LT(spread_of(999, 10.0), 10.0);
  EXPECT_GT(spread_of(-999, 10.0), -10.0);
  for (int i = 0; i < 2000; i++) {
    const double v = random_spread(7.0);
    ASSERT_GT(v, -7.0);
    ASSERT_LT(v, 7.0);
  }
}

TEST(PolarBetween, GivesDistanceAndDirectionFromTheFirstPoint) {
  // Coincident points give distance 0 and the angle that angle_of gives for (0, 0). From (2,5) to
  // (2,1), dy is -4, which gives three quarter turns.
  PolarOffset p = polar_between(1, 1, 1, 1);
  EXPECT_EQ(p.distance, 0.0);
  EXPECT_EQ(p.angle, 1.57079632675);
  p = polar_between(2, 5, 2, 1);
  EXPECT_EQ(p.distance, 4.0);
  EXPECT_EQ(p.angle, 4.71238898025);
  p = polar_between(0, 0, -3, 4);
  EXPECT_DOUBLE_EQ(p.distance, 5.0);
  EXPECT_DOUBLE_EQ(p.angle, 3.1415926535 + atan(4.0 / -3.0));
  p = polar_between(0, 0, 3, -4);
  EXPECT_DOUBLE_EQ(p.distance, 5.0);
  EXPECT_DOUBLE_EQ(p.angle, 6.283185307 + atan(-4.0 / 3.0));
}

TEST(DirectionBetween, EqualPointsGiveZeroDistanceAndZeroVectors) {
  // The 9s prove that both outputs are overwritten. Equal points give zeros instead of dividing by
  // a zero length. For b, the difference is (2,-3,6) with length 7.
  const Vec3 a = {3, 4, 5};
  Vec3 diff = {9, 9, 9};
  Vec3 unit = {9, 9, 9};
  EXPECT_EQ(direction_between(&a, &a, &diff, &unit), 0.0);
  EXPECT_EQ(diff.x, 0.0);
  EXPECT_EQ(diff.y, 0.0);
  EXPECT_EQ(diff.z, 0.0);
  EXPECT_EQ(unit.x, 0.0);
  EXPECT_EQ(unit.y, 0.0);
  EXPECT_EQ(unit.z, 0.0);
  const Vec3 b = {3 + 2, 4 - 3, 5 + 6};
  EXPECT_DOUBLE_EQ(direction_between(&a, &b, &diff, &unit), 7.0);
  EXPECT_EQ(diff.y, -3.0);
  EXPECT_DOUBLE_EQ(unit.x, 2.0 / 7.0);
  EXPECT_DOUBLE_EQ(unit.z, 6.0 / 7.0);
}

TEST(TurnToward, TurnsTheVelocityTowardTheTargetsSide) {
  // The velocity turns in the x-z plane by the given angle, and the sign follows the side of v the
  // target lies on.
  const Vec3 from = {0, 0, 0};
  const Vec3 ahead_left = {0, 0, 10};
  Vec3 v = {1, 7, 0};
  turn_toward(&from, &ahead_left, &v, 0.5);
  EXPECT_DOUBLE_EQ(v.x, cos(0.5));
  EXPECT_DOUBLE_EQ(v.z, sin(0.5));
  EXPECT_EQ(v.y, 7.0);  // y is left alone

  const Vec3 other_side = {0, 0, -10};
  v = {1, 0, 0};
  turn_toward(&from, &other_side, &v, 0.5);
  EXPECT_DOUBLE_EQ(v.x, cos(0.5));
  EXPECT_DOUBLE_EQ(v.z, -sin(0.5));

  // Straight ahead counts as the positive side; the length is kept.
  const Vec3 straight = {10, 0, 0};
  v = {2, 0, 0};
  turn_toward(&from, &straight, &v, 0.25);
  EXPECT_DOUBLE_EQ(v.z, 2 * sin(0.25));
  EXPECT_DOUBLE_EQ(hypot(v.x, v.z), 2.0);
}

TEST(VectorArithmetic, WorksInPlace) {
  // Each operation changes its first argument: 1 + 10 = 11, 11 - 20 - 20 = -29... -9 after two
  // subtractions, and -9 * -0.5 = 4.5.
  Vec3 a = {1, 2, 3};
  const Vec3 b = {10, 20, 30};
  vec_add(&a, &b);
  EXPECT_EQ(a.x, 11);
  EXPECT_EQ(a.y, 22);
  EXPECT_EQ(a.z, 33);
  vec_sub(&a, &b);
  vec_sub(&a, &b);
  EXPECT_EQ(a.x, -9);
  EXPECT_EQ(a.y, -18);
  EXPECT_EQ(a.z, -27);
  vec_scale(&a, -0.5);
  EXPECT_EQ(a.x, 4.5);
  EXPECT_EQ(a.y, 9);
  EXPECT_EQ(a.z, 13.5);
}

TEST(Proximity, TouchingAtTheLimitIsNotWithin) {
  // Both checks are strict. (6,0,8) lies exactly 10 away. In the cylinder check the horizontal
  // distance 5 must be under the radius and the height gap 50 under the height, whether the point
  // lies above or below.
  const Vec3 a = {0, 0, 0};
  const Vec3 ten = {6, 0, 8};
  EXPECT_EQ(within_distance(&a, &ten, 10.0), 0);
  EXPECT_EQ(within_distance(&a, &ten, 10.000001), 1);
  const Vec3 b = {3, 50, 4};
  EXPECT_EQ(within_cylinder(&a, &b, 6.0, 50.0), 0);
  EXPECT_EQ(within_cylinder(&a, &b, 6.0, 51.0), 1);
  EXPECT_EQ(within_cylinder(&a, &b, 5.0, 51.0), 0);  // horizontal distance 5
  const Vec3 below = {3, -50, 4};
  EXPECT_EQ(within_cylinder(&a, &below, 6.0, 51.0), 1);
}

// What a timetable's number becomes when the game takes it as an index, an
// age or a divisor: its whole part, the int range's ends beyond it, and 0 for
// a NaN.
TEST(WholePart, TruncatesTowardZeroAndClampsToTheIntRange) {
  const struct {
    double value;
    int expected;
  } cases[] = {{2.9, 2},
               {-2.9, -2},
               {2147483646.5, 2147483646},
               {2147483647.0, INT_MAX},
               {1e300, INT_MAX},
               {-2147483647.5, -2147483647},
               {-2147483648.0, INT_MIN},
               {-1e300, INT_MIN},
               {-INFINITY, INT_MIN},
               {NAN, 0}};
  // Each end is bracketed: the values just inside the int range truncate as usual, while the ends
  // themselves and anything past them, -INFINITY included, clamp.
  for (const auto& c : cases)
    EXPECT_EQ(whole_part(c.value), c.expected) << c.value;
}

}  // namespace

// The cheap test of a held trooper's facing must never say "surely" of a facing the arc tangent
// would not give, and must say it of the right one whenever the aim is clear of a degree's edge.
#include "combat/aim_facing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "support/fixed_directions.h"

namespace {

// The facing as a trooper's exact aim works it out.
int ExactFacing(double offsetX, double offsetY) {
  double degrees = std::atan2(offsetY, offsetX) * 180.0 / kAimPi;
  if (degrees < 0.0) degrees += 360.0;
  return static_cast<int>(degrees);
}

// How far the exact aim lies from the nearest whole degree, in degrees.
double DegreesFromAnEdge(double offsetX, double offsetY) {
  double degrees = std::atan2(offsetY, offsetX) * 180.0 / kAimPi;
  if (degrees < 0.0) degrees += 360.0;
  return std::fabs(degrees - std::round(degrees));
}

// Whatever facing is offered, "surely" is said only of the exact one.
void ExpectOnlyTheExactFacing(double offsetX, double offsetY) {
  const int exact = ExactFacing(offsetX, offsetY);
  for (const int offered : {exact - 1, exact, exact + 1, (exact + 180) % 360, (exact + 359) % 360, (exact + 1) % 360}) {
    if (SurelyAimsWithinFacing(offered, offsetX, offsetY)) {
      ASSERT_EQ(offered, exact) << "aim (" << offsetX << ", " << offsetY << ")";
    }
  }
}

TEST(AimFacingTest, SaysSurelyOfTheExactFacingAndOfNoOtherForAimsEverywhere) {
  const double ranges[] = {1e-3, 1.0, 16.0, 300.0, 8000.0};
  FixedDirections aims(0x2545F4914F6CDD1Dull);
  int clearOfAnEdge = 0;
  for (const double rangeX : ranges) {
    for (const double rangeY : ranges) {
      for (int sample = 0; sample < 20000; ++sample) {
        const double x = aims.Next(rangeX);
        const double y = aims.Next(rangeY);
        if (y == 0.0) continue;
        ExpectOnlyTheExactFacing(x, y);
        // Clear of every edge (and of the slivers beyond 180 degrees either side), the facing
        // it had is kept.
        const double radians = std::fabs(std::atan2(y, x));
        if (DegreesFromAnEdge(x, y) > 1e-6 && radians < kAimPi - 1e-6) {
          ASSERT_TRUE(SurelyAimsWithinFacing(ExactFacing(x, y), x, y)) << "aim (" << x << ", " << y << ")";
          clearOfAnEdge += 1;
        }
      }
    }
  }
  EXPECT_GT(clearOfAnEdge, 400000);
}

TEST(AimFacingTest, NeverGuessesAtTheEdgesOfEveryDegree) {
  // Aims on each edge and a hair to either side of it, at the lengths troopers see.
  for (int degrees = -180; degrees < 180; ++degrees) {
    const double edge = degrees * kAimPi / 180.0;
    for (const double hair : {0.0, 1e-15, -1e-15, 1e-12, -1e-12, 1e-9, -1e-9, 1e-6, -1e-6}) {
      for (const double length : {0.7, 40.0, 5000.0}) {
        const double x = std::cos(edge + hair) * length;
        const double y = std::sin(edge + hair) * length;
        if (y == 0.0) continue;
        ExpectOnlyTheExactFacing(x, y);
      }
    }
  }
}

TEST(AimFacingTest, LeavesTheSliversBeyondHalfATurnAndAimsWithoutADirectionToTheArcTangent) {
  // Between the game's pi and the real one: 180 degrees above the axis, 179 below it.
  const double sliver = (kAimPi + std::numbers::pi) / 2.0;
  struct Case {
    double x;
    double y;
    int exact;
  };
  const Case slivers[] = {{std::cos(sliver) * 50.0, std::sin(sliver) * 50.0, 180},
                          {std::cos(-sliver) * 50.0, std::sin(-sliver) * 50.0, 179}};
  for (const Case& aim : slivers) {
    ASSERT_EQ(ExactFacing(aim.x, aim.y), aim.exact);
    for (int facing = 0; facing < 360; ++facing) EXPECT_FALSE(SurelyAimsWithinFacing(facing, aim.x, aim.y)) << facing;
  }
  const double nan = std::numeric_limits<double>::quiet_NaN();
  for (const int facing : {0, 90, 359, -1, 360}) {
    EXPECT_FALSE(SurelyAimsWithinFacing(facing, 10.0, 0.0));
    EXPECT_FALSE(SurelyAimsWithinFacing(facing, nan, 10.0));
    EXPECT_FALSE(SurelyAimsWithinFacing(facing, 10.0, nan));
  }
  EXPECT_FALSE(SurelyAimsWithinFacing(-1, 10.0, -0.1));
  EXPECT_FALSE(SurelyAimsWithinFacing(360, 10.0, 0.1));
}

}  // namespace

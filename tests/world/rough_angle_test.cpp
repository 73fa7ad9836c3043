// The rough angle must stay within its stated error of the library's arc tangent everywhere: the
// trooper's facing is decided from it when the aim is not within that error of a whole degree.
#include <gtest/gtest.h>

#include <cmath>

#include "support/fixed_directions.h"
#include "world/rough_angle.h"

namespace {

TEST(RoughAngleTest, StaysWithinItsErrorOfTheLibrarysArcTangent) {
  // Offsets as troopers see them, from a pixel's fraction to the width of the map, in every
  // quadrant, steep and shallow.
  const double ranges[] = {1e-3, 1.0, 16.0, 300.0, 8000.0};
  FixedDirections directions(0x9E3779B97F4A7C15ull);
  double worst = 0.0;
  for (const double rangeX : ranges) {
    for (const double rangeY : ranges) {
      for (int sample = 0; sample < 40000; ++sample) {
        const double x = directions.Next(rangeX);
        const double y = directions.Next(rangeY);
        if (x == 0.0 || y == 0.0) continue;
        const double difference = std::fabs(RoughAngle(y, x) - std::atan2(y, x));
        worst = std::fmax(worst, difference);
        ASSERT_LE(difference, kRoughAngleError) << "at (" << x << ", " << y << ")";
      }
    }
  }
  // The stated error leaves a thousandfold room over the worst difference seen.
  EXPECT_LE(worst * 1000.0, kRoughAngleError);
}

TEST(RoughAngleTest, HoldsAtTheStepsOfItsTableAndHalfwayBetweenInEveryOctant) {
  // Ratios at and halfway between the table's steps, where the series has least and most to do.
  for (int step = 0; step <= 64; ++step) {
    const double ratio = step / 64.0;
    if (ratio == 0.0) continue;
    const double quadrants[][2] = {{1.0, ratio}, {-1.0, ratio}, {1.0, -ratio}, {-1.0, -ratio},
                                   {ratio, 1.0}, {-ratio, 1.0}, {ratio, -1.0}, {-ratio, -1.0}};
    for (const auto& quadrant : quadrants) {
      const double x = quadrant[0] * 37.0;
      const double y = quadrant[1] * 37.0;
      EXPECT_NEAR(RoughAngle(y, x), std::atan2(y, x), kRoughAngleError / 1000.0) << x << ", " << y;
    }
  }
}

}  // namespace

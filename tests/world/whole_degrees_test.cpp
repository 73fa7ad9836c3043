// Headings looked up from the table must be the very values the library gives: bullets and shots
// move by them every frame, so a last-bit difference would change where they are.
#include <gtest/gtest.h>

#include <cmath>

#include "world/whole_degrees.h"

namespace {

TEST(WholeDegreesTest, EveryHeadingIsExactlyTheLibrarysCosineAndSine) {
  for (int whole = -1000; whole <= 1000; ++whole) {
    // Read back through volatile, so the compiler cannot work the angles out ahead with its own maths.
    const volatile int degrees = whole;
    const double radians = degrees * 3.141592 / 180.0;
    const HeadingStep step = WholeDegreeHeading(degrees);
    ASSERT_EQ(step.cosine, std::cos(radians)) << degrees;
    ASSERT_EQ(step.sine, std::sin(radians)) << degrees;
  }
}

TEST(WholeDegreesTest, TheCompassPointsAreWhereTheScreenHasThem) {
  // 0 is right and 90 down on screen; pi is rounded, so the zeros are only close to 0.
  struct Case {
    int degrees;
    double cosine;
    double sine;
  };
  const Case cases[] = {{0, 1.0, 0.0}, {90, 0.0, 1.0}, {180, -1.0, 0.0}, {-90, 0.0, -1.0}, {450, 0.0, 1.0}};
  for (const Case& c : cases) {
    const HeadingStep step = WholeDegreeHeading(c.degrees);
    EXPECT_NEAR(step.cosine, c.cosine, 1e-5) << c.degrees;
    EXPECT_NEAR(step.sine, c.sine, 1e-5) << c.degrees;
  }
}

}  // namespace

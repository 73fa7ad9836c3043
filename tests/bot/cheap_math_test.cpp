// The bot's stand-ins for library calls against the calls themselves: the larger of two numbers
// with NaN, zeros and infinities among them, and distances below a limit right at the
// limit, an ulp to either side, at the edges of the shortcut, and for sides tiny, huge, infinite
// or not numbers.
#include "bot/cheap_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The same number, or both NaN.
bool Same(double a, double b) { return std::isnan(a) ? std::isnan(b) : std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

TEST(CheapMathTest, LargerIsFmax) {
  const double numbers[] = {0.0, -0.0, 1.0, -1.0, 6.5, std::nextafter(6.5, 7.0), 1e9, -1e300, kInfinity, -kInfinity, kNaN, -kNaN};
  for (const double a : numbers) {
    for (const double b : numbers) {
      SCOPED_TRACE(testing::Message() << a << " and " << b);
      // Zeros of both signs are equal, and either may be the answer: the bot's answer is b's.
      const bool zeros = a == 0.0 && b == 0.0;
      EXPECT_TRUE(Same(Larger(a, b), zeros ? b : std::fmax(a, b)));
    }
  }
}

bool LibraryBelow(double dx, double dy, double limit) { return std::hypot(dx, dy) < limit; }

TEST(CheapMathTest, HypotBelowAgreesWithHypotAtTheEdges) {
  const double tiny = std::numeric_limits<double>::denorm_min();
  // Sides of a few times this make squares of a few of the smallest numbers, that lose a whole one
  // each to rounding: two such sides can sum to less than a limit's square they exceed.
  const double rootOfTiny = std::ldexp(1.0, -537);
  struct Case {
    double dx, dy, limit;
  };
  const Case cases[] = {
      // Distances that are whole numbers: right at the limit, and an ulp to either side of it.
      {3.0, 4.0, 5.0}, {3.0, 4.0, std::nextafter(5.0, 6.0)}, {3.0, 4.0, std::nextafter(5.0, 4.0)},
      {-114.0, 152.0, 190.0}, {114.0, -152.0, std::nextafter(190.0, 200.0)}, {-96.0, -128.0, 160.0},
      {160.0, 0.0, 160.0}, {0.0, -160.0, std::nextafter(160.0, 161.0)}, {230.0, 0.0, 230.0},
      {std::nextafter(160.0, 0.0), 0.0, 160.0}, {std::nextafter(160.0, 200.0), 0.0, 160.0},
      // The limits the bot uses, with sides that do not make whole distances.
      {100.0, 100.0, 141.4213562373095}, {100.0, 100.0, 141.42135623730951}, {100.0, 100.0, 141.42135623730954},
      // Nothing, and limits of nothing or less.
      {0.0, 0.0, 0.0}, {0.0, 0.0, tiny}, {0.0, -0.0, 1.0}, {1.0, 1.0, 0.0}, {1.0, 1.0, -5.0}, {0.0, 0.0, -0.0},
      // Sides so small their squares are lost, and limits as small.
      {1e-160, 1e-160, 1.5e-160}, {1e-160, 1e-160, 1.4e-160}, {tiny, 0.0, tiny}, {tiny, tiny, 2.0 * tiny},
      {1e-300, 0.0, 1e-100}, {std::sqrt(10.49) * rootOfTiny, std::sqrt(10.49) * rootOfTiny, std::sqrt(20.9) * rootOfTiny}, {3e-101, 4e-101, 5e-101}, {3e-50, 4e-50, 5e-50}, {3e-50, 4e-50, std::nextafter(5e-50, 1.0)},
      // Sides so large their squares leave the doubles, and limits as large.
      {1e155, 1e155, 1e160}, {1e155, 1e155, 1e150}, {1e200, 0.0, 1e201}, {1e60, 1e60, 1e99}, {1e99, 0.0, 1e100},
      {3e100, 4e100, 5e100}, {3e100, 4e100, std::nextafter(5e100, 1e101)}, {1e300, 1e300, kInfinity},
      // Infinite sides and limits, and what is not a number.
      {kInfinity, 0.0, 5.0}, {-kInfinity, kNaN, 5.0}, {kNaN, kInfinity, kInfinity}, {kInfinity, 1.0, kInfinity},
      {1.0, 1.0, kInfinity}, {kNaN, 0.0, 5.0}, {0.0, kNaN, 5.0}, {1.0, 1.0, kNaN}, {kNaN, kNaN, kNaN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.dx << ", " << c.dy << " below " << c.limit);
    EXPECT_EQ(HypotBelow(c.dx, c.dy, LimitOf(c.limit)), LibraryBelow(c.dx, c.dy, c.limit));
  }
}

TEST(CheapMathTest, HypotBelowAgreesWithHypotAroundEachLimit) {
  std::mt19937 random(190);  // the test's own numbers, fixed
  std::uniform_real_distribution<double> angle(0.0, 6.283185307179586);
  // How far from the limit, as a share of it: within an ulp or two, where only the root can tell;
  // about the shortcut's own edges, where the squares must; and plainly inside and outside.
  const double shares[] = {-1e-3, -2e-9, -1.1e-9, -1e-9, -9e-10, -5e-10, -1e-10, -1e-13, -4e-16, -2e-16, 0.0,
                           2e-16, 4e-16, 1e-13, 1e-10, 5e-10, 9e-10, 1e-9, 1.1e-9, 2e-9, 1e-3};
  int fast = 0;
  for (const double limit : {1.0, 160.0, 190.0, 230.0, 1e-90, 1e90, 0.1}) {
    const DistanceLimit set = LimitOf(limit);
    for (int round = 0; round < 2000; ++round) {
      const double heading = angle(random);
      for (const double share : shares) {
        const double distance = limit * (1.0 + share);
        const double dx = distance * std::cos(heading);
        const double dy = distance * std::sin(heading);
        ASSERT_EQ(HypotBelow(dx, dy, set), LibraryBelow(dx, dy, limit))
            << dx << ", " << dy << " below " << limit << " (share " << share << ")";
        const double squares = dx * dx + dy * dy;
        if (squares < set.surelyBelow || squares > set.surelyNotBelow) fast += 1;
      }
    }
  }
  // Most of those answers came from the squares alone.
  EXPECT_GT(fast, 7 * 2000 * 8);
}

}  // namespace

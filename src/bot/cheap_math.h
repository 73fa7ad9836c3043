// Stand-ins for library calls in the bot's hottest loops: the same answers as the library's, for
// less work.
#pragma once

#include <cmath>
#include <limits>

// std::fmax without the call, NaN included: the plain choice differs from fmax's only when it
// picked a NaN, and then the other number (itself perhaps a NaN) is fmax's.
inline double Larger(double a, double b) {
  const double larger = a > b ? a : b;
  return std::isnan(larger) ? a : larger;
}

// A limit on a straight distance, set up once for telling whether std::hypot(dx, dy) falls below
// it from the sum of squares, without the root. Squares below `surelyBelow` are of distances
// surely below the limit, squares above `surelyNotBelow` of distances surely not; only between
// the two, within a billionth of the limit, is the root worked out. Why that is safe: the sum of
// squares is within three roundings (and, for tiny sides, a few of the smallest numbers) of the
// true square, the two bounds are a billionth away from the limit's square, and std::hypot is
// within an ulp of the true distance; a billionth is millions of ulps. A limit that is not a
// number, not above zero, or so small or large that its square could leave the range of doubles
// always asks std::hypot.
struct DistanceLimit {
  double limit = 0.0;
  double surelyBelow = -1.0;  // no sum of squares is below this one
  double surelyNotBelow = std::numeric_limits<double>::infinity();
};

constexpr DistanceLimit LimitOf(double limit) {
  DistanceLimit result;
  result.limit = limit;
  if (limit >= 1e-100 && limit <= 1e100) {
    const double square = limit * limit;
    result.surelyBelow = square * (1.0 - 1e-9);
    result.surelyNotBelow = square * (1.0 + 1e-9);
  }
  return result;
}

// std::hypot(dx, dy) < limit.limit, in every case. Sides that are not numbers make a sum of
// squares that is not one, and that asks std::hypot; an infinite side, or a square beyond the
// doubles, is surely not below a limit of at most 1e100.
inline bool HypotBelow(double dx, double dy, const DistanceLimit& limit) {
  const double squares = dx * dx + dy * dy;
  if (squares < limit.surelyBelow) return true;
  if (squares > limit.surelyNotBelow) return false;
  return std::hypot(dx, dy) < limit.limit;
}

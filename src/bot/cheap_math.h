// Stand-ins for library calls in the bot's hottest loops: the same answers as the library's, for
// less work.
#pragma once

#include <cmath>

// std::fmax and std::fmin without the call, NaN included: the plain choice differs from theirs
// only when it picked a NaN, and then the other number (itself perhaps a NaN) is theirs.
inline double Larger(double a, double b) {
  const double larger = a > b ? a : b;
  return std::isnan(larger) ? a : larger;
}

inline double Smaller(double a, double b) {
  const double smaller = a < b ? a : b;
  return std::isnan(smaller) ? a : smaller;
}

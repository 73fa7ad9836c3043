// A plain generator of offsets, so that the directions a test tries are the same on every machine
// and with every standard library (std::uniform_real_distribution is not).
#pragma once

#include <cstdint>

struct FixedDirections {
  std::uint64_t state;
  explicit FixedDirections(std::uint64_t seed) : state(seed) {}
  // A number in (-range, range).
  double Next(double range) {
    state = state * 6364136223846793005ull + 1442695040888963407ull;
    return (static_cast<double>(state >> 11) / 9007199254740992.0 * 2.0 - 1.0) * range;
  }
};

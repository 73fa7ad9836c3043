// White noise from a fixed seed, so that every run of the generator writes the same bytes.
#pragma once

#include <cstdint>

class NoiseSource {
 public:
  explicit NoiseSource(std::uint32_t seed) : state_(seed == 0 ? 0x9E3779B9u : seed) {}

  // Uniform in [-1, 1).
  double Next() {
    // xorshift32: tiny, fast and the same on every platform.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<double>(state_) / 2147483648.0 - 1.0;
  }

 private:
  std::uint32_t state_;
};

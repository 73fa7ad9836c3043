// Holds SDL's clock still for a test. SDL reads its millisecond clock (SDL_GetTicks) and its
// performance counter from CLOCK_MONOTONIC_RAW; while a FrozenSdlClock lives, that clock reads the
// same instant every time, so SDL_GetTicks() stays where it was. Everything else in the process
// (gtest, std::chrono, sleeps) keeps the real time.
#pragma once

class FrozenSdlClock {
 public:
  FrozenSdlClock();
  ~FrozenSdlClock();
  FrozenSdlClock(const FrozenSdlClock&) = delete;
  FrozenSdlClock& operator=(const FrozenSdlClock&) = delete;
};

// Holds the wall clock the C library's time() reads at one instant, for a test of a file named
// after the time; everything else keeps the real time.
class FrozenWallClock {
 public:
  explicit FrozenWallClock(long long secondsSinceEpoch);
  ~FrozenWallClock();
  FrozenWallClock(const FrozenWallClock&) = delete;
  FrozenWallClock& operator=(const FrozenWallClock&) = delete;
};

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

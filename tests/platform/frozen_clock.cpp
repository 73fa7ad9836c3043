// The test program's own clock_gettime and time stand in front of the C library's for every
// library it loads, SDL included; they answer from the C library's except while frozen.
#include "frozen_clock.h"

#include <dlfcn.h>
#include <time.h>

#include <atomic>

namespace {

using ClockReader = int (*)(clockid_t, timespec*);

std::atomic<bool> rawClockFrozen{false};
timespec frozenRawTime{};
std::atomic<bool> wallClockFrozen{false};
std::atomic<long long> frozenWallTime{0};

ClockReader LibraryClock() {
  static const auto reader = reinterpret_cast<ClockReader>(dlsym(RTLD_NEXT, "clock_gettime"));
  return reader;
}

using WallClockReader = time_t (*)(time_t*);

WallClockReader LibraryWallClock() {
  static const auto reader = reinterpret_cast<WallClockReader>(dlsym(RTLD_NEXT, "time"));
  return reader;
}

}  // namespace

extern "C" time_t time(time_t* result) noexcept {
  if (!wallClockFrozen.load()) return LibraryWallClock()(result);
  const auto now = static_cast<time_t>(frozenWallTime.load());
  if (result != nullptr) *result = now;
  return now;
}

extern "C" int clock_gettime(clockid_t clock, timespec* time) noexcept {
  if (clock == CLOCK_MONOTONIC_RAW && rawClockFrozen.load()) {
    *time = frozenRawTime;
    return 0;
  }
  return LibraryClock()(clock, time);
}

FrozenSdlClock::FrozenSdlClock() {
  LibraryClock()(CLOCK_MONOTONIC_RAW, &frozenRawTime);
  rawClockFrozen.store(true);
}

FrozenSdlClock::~FrozenSdlClock() { rawClockFrozen.store(false); }

FrozenWallClock::FrozenWallClock(long long secondsSinceEpoch) {
  frozenWallTime.store(secondsSinceEpoch);
  wallClockFrozen.store(true);
}

FrozenWallClock::~FrozenWallClock() { wallClockFrozen.store(false); }

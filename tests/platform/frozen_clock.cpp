// The test program's own clock_gettime stands in front of the C library's for every library it
// loads, SDL included; it answers from the C library's except for a frozen raw monotonic clock.
#include "frozen_clock.h"

#include <dlfcn.h>
#include <time.h>

#include <atomic>

namespace {

using ClockReader = int (*)(clockid_t, timespec*);

std::atomic<bool> rawClockFrozen{false};
timespec frozenRawTime{};

ClockReader LibraryClock() {
  static const auto reader = reinterpret_cast<ClockReader>(dlsym(RTLD_NEXT, "clock_gettime"));
  return reader;
}

}  // namespace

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

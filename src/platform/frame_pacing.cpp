/*
 * Picks vsync pacing, and how many presents each frame gets, when a refresh rate is near a whole
 * multiple of 60 Hz.
 */
#include "platform/frame_pacing.h"

#include <cmath>

namespace {

constexpr double kFramesPerSecond = 60.0;
constexpr double kRateTolerance = 0.01;  // 59.94 Hz and 119.88 Hz count as 60 and 120

}  // namespace

FramePacing PacingForRefreshRate(double refreshRate) {
  if (!(refreshRate > 0.0)) return {};
  const double multiple = std::round(refreshRate / kFramesPerSecond);
  if (multiple < 1.0) return {};
  // 119.88 Hz: multiple 2, off by 0.12, under 1 % of 119.88.
  if (std::fabs(refreshRate - multiple * kFramesPerSecond) > refreshRate * kRateTolerance) return {};
  return {true, static_cast<int>(multiple)};
}

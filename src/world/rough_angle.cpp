#include "world/rough_angle.h"

#include <cmath>
#include <numbers>

namespace {

// The arc tangent at the 33 steps i / 32 of [0, 1]; a ratio is taken from its nearest step, so
// what is left is at most 1/64 and four terms of the series give it to far below a rounding error.
constexpr int kSteps = 32;

struct StepTable {
  double angles[kSteps + 1];
  StepTable() {
    for (int step = 0; step <= kSteps; ++step) angles[step] = std::atan(static_cast<double>(step) / kSteps);
  }
};

const StepTable stepTable;

}  // namespace

double RoughAngle(double y, double x) {
  const double acrossX = std::fabs(x);
  const double acrossY = std::fabs(y);
  const bool steep = acrossY > acrossX;
  const double ratio = steep ? acrossX / acrossY : acrossY / acrossX;  // 0 to 1
  const int step = static_cast<int>(ratio * kSteps + 0.5);
  const double nearest = static_cast<double>(step) / kSteps;
  // atan(ratio) = atan(nearest) + atan(rest), and |rest| <= 1/64: the series' next term is below
  // 1e-17.
  const double rest = (ratio - nearest) / (1.0 + ratio * nearest);
  const double restSquared = rest * rest;
  double angle = stepTable.angles[step] +
                 rest * (1.0 - restSquared * (1.0 / 3.0 - restSquared * (1.0 / 5.0 - restSquared / 7.0)));
  if (steep) angle = std::numbers::pi / 2 - angle;
  if (x < 0.0) angle = std::numbers::pi - angle;
  return y < 0.0 ? -angle : angle;
}

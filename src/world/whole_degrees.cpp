#include "world/whole_degrees.h"

#include <cmath>

#include "world/rule_pi.h"

namespace {

// Headings are not always wrapped (an aimed fan reaches below -180); a turn each way covers all
// the game makes, and any other is worked out when asked.
constexpr int kLowestKept = -360;
constexpr int kHighestKept = 360;

HeadingStep Compute(int degrees) {
  const double radians = degrees * kMovementPi / 180.0;
  return HeadingStep{std::cos(radians), std::sin(radians)};
}

struct HeadingTable {
  HeadingStep steps[kHighestKept - kLowestKept + 1];
  HeadingTable() {
    for (int degrees = kLowestKept; degrees <= kHighestKept; ++degrees) steps[degrees - kLowestKept] = Compute(degrees);
  }
};

const HeadingTable headingTable;

}  // namespace

HeadingStep WholeDegreeHeading(int degrees) {
  if (degrees < kLowestKept || degrees > kHighestKept) return Compute(degrees);
  return headingTable.steps[degrees - kLowestKept];
}

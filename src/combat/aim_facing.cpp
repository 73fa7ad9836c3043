#include "combat/aim_facing.h"

#include <cmath>

namespace {

// The edges of each whole degree as unit directions: radians = degrees * kAimPi / 180, taken from
// the positive half (0 to 179) or, less 360 degrees, from the negative half (180 to 359).
struct Wedge {
  double lowCosine;
  double lowSine;
  double highCosine;
  double highSine;
};

struct WedgeTable {
  Wedge wedges[360];
  WedgeTable() {
    for (int facing = 0; facing < 360; ++facing) {
      const int degrees = facing < 180 ? facing : facing - 360;
      const double low = degrees * kAimPi / 180.0;
      const double high = (degrees + 1) * kAimPi / 180.0;
      wedges[facing] = Wedge{std::cos(low), std::sin(low), std::cos(high), std::sin(high)};
    }
  }
};

const WedgeTable wedgeTable;

}  // namespace

bool SurelyAimsWithinFacing(int facing, double offsetX, double offsetY) {
  if (facing < 0 || facing >= 360) return false;
  // The half the arc tangent's sign picks: facings 0 to 179 above the x axis (y > 0), 180 to 359
  // below it. The 180-degree facing above and the 179-degree one below are the slivers left out.
  if (!(facing < 180 ? offsetY > 0.0 : offsetY < 0.0)) return false;
  const Wedge& wedge = wedgeTable.wedges[facing];
  // |aim| * sin(angle - edge), with |x| + |y| standing in for |aim| since it is never smaller.
  const double room = kAimFacingRoom * (std::fabs(offsetX) + std::fabs(offsetY));
  return wedge.lowCosine * offsetY - wedge.lowSine * offsetX > room &&
         wedge.highCosine * offsetY - wedge.highSine * offsetX < -room;
}

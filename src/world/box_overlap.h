// The box test every collision uses: two boxes given by centre and half sizes touch when the
// distance between the centres is less than the sum of the half sizes on both axes. Touching
// edges do not count.
#pragma once

#include <cmath>

inline bool BoxesTouch(double x, double y, double halfWidth, double halfHeight, double otherX, double otherY,
                       double otherHalfWidth, double otherHalfHeight) {
  return std::fabs(x - otherX) < halfWidth + otherHalfWidth && std::fabs(y - otherY) < halfHeight + otherHalfHeight;
}

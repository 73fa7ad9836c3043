// The angle of a direction, worked out several times faster than std::atan2 and never further
// from its result than kRoughAngleError. Good enough to tell on which side of a whole degree an
// aim lies, or which way it points, when the answer is not within the error of the line.
#pragma once

// Radians in [-pi, pi]; neither x nor y may be 0: the signs of zero std::atan2 tells apart are
// not told apart here.
double RoughAngle(double y, double x);

// Far above the worst difference ever seen from std::atan2 (below 1e-15), so a decision taken
// with this much room either way is the one the exact angle gives.
constexpr double kRoughAngleError = 1e-12;

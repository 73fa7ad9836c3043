// The cosine and sine of a whole number of degrees, turned into radians with the movement value of
// pi (kMovementPi), as everything that walks or flies along a whole-degree heading needs them every
// frame. Worked out once for the headings in use; the values are exactly those std::cos and
// std::sin give for the same radians.
#pragma once

struct HeadingStep {
  double cosine = 1.0;
  double sine = 0.0;
};

HeadingStep WholeDegreeHeading(int degrees);

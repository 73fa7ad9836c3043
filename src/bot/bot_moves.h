// The two kinds of direction the bot thinks in: a step on the arrow keys, and a way it wishes
// to walk.
#pragma once

#include <cmath>

struct Move {
  int x = 0;  // -1, 0, 1
  int y = 0;
};

struct Vector {
  double x = 0.0;
  double y = 0.0;
};

inline double Length(Vector vector) { return std::hypot(vector.x, vector.y); }

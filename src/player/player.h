// The active heroine's body: where she stands, how she moves this frame, which way she faces.
// Switching the lead keeps the body; only the heroine table's row changes.
#pragma once

struct Player {
  double x = 0.0;
  double y = 0.0;
  double velocityX = 0.0;
  double velocityY = 0.0;
  double bodyHalfWidth = 0.0;  // the box walls and solid objects stop
  double bodyHalfHeight = 0.0;
  double hitHalfWidth = 0.0;  // the box enemy bullets hit
  double hitHalfHeight = 0.0;
  int facing = 0;  // degrees 0..315 in steps of 45, 0 = right, 90 = down
  int walkCounter = 0;  // 0..31; the walking frame is walkCounter / 8
};

extern Player player;

namespace Direction {
constexpr int Down = 1;
constexpr int Left = 2;
constexpr int Up = 3;
constexpr int Right = 4;
}  // namespace Direction

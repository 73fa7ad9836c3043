// Things that fly straight on at their own speed along a whole-degree heading until they leave the
// area around the camera: the heroine's shots and the troopers' bullets. Both pools hold the same
// fields and fly by the same rule; what they hit is settled by the collision pass.
#pragma once

#include <cmath>

#include "app/state/pools.h"
#include "world/whole_degrees.h"

template <int Capacity>
struct Projectiles {
  double x[Capacity];  // centre, world pixels
  double y[Capacity];
  double speed[Capacity];   // pixels a frame
  int moveAngle[Capacity];  // degrees, 0 = right, 90 = down; may be negative
  int drawAngle[Capacity];
  int damage[Capacity];  // taken from what it hits
  int imageSlot[Capacity];
  int drawHalfWidth[Capacity];
  int drawHalfHeight[Capacity];
  double hitHalfWidth[Capacity];
  double hitHalfHeight[Capacity];
  double cullHalfWidth[Capacity];  // margins added to the range around the camera
  double cullHalfHeight[Capacity];
};

// How far from the camera one may fly, besides its own margins.
constexpr double kFlightRangeHalfWidth = 340.0;
constexpr double kFlightRangeHalfHeight = 260.0;

// Moves every live one in the pool of that kind a step along its heading, and frees each that is
// then farther from the camera's whole pixel than the range and its margins; one exactly at the
// limit stays. A slot freed on the way lowers the bound of the same loop.
template <int Capacity>
void FlyProjectiles(int kind, Projectiles<Capacity>& pool, double cameraX, double cameraY) {
  const int* active = PoolActive(kind);
  const int cameraPixelX = static_cast<int>(cameraX);
  const int cameraPixelY = static_cast<int>(cameraY);
  for (int slot = 0; slot <= poolCounters[kind].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    const HeadingStep heading = WholeDegreeHeading(pool.moveAngle[slot]);
    pool.x[slot] += heading.cosine * pool.speed[slot];
    pool.y[slot] += heading.sine * pool.speed[slot];
    if (std::fabs(cameraPixelX - pool.x[slot]) > pool.cullHalfWidth[slot] + kFlightRangeHalfWidth ||
        std::fabs(cameraPixelY - pool.y[slot]) > pool.cullHalfHeight[slot] + kFlightRangeHalfHeight) {
      FreeSlot(kind, slot);
    }
  }
}

#include "player/player_shots.h"

#include <cmath>

#include "app/state/run_state.h"
#include "world/whole_degrees.h"

PlayerShot playerShots;

namespace {

// How far beyond the camera a shot may fly, besides its own half size.
constexpr double kRangeHalfWidth = 340.0;
constexpr double kRangeHalfHeight = 260.0;

}  // namespace

void SpawnPlayerShot(double x, double y, int imageSlot, int damage, double speed, int moveAngle, int drawAngle,
                     int spriteSize, double hitHalfSize) {
  const int slot = FindFreeSlot(PoolKind::PlayerShot);
  if (slot == -1) return;
  playerShots.x[slot] = x;
  playerShots.y[slot] = y;
  playerShots.imageSlot[slot] = imageSlot;
  playerShots.damage[slot] = damage;
  playerShots.speed[slot] = speed;
  playerShots.moveAngle[slot] = moveAngle;
  playerShots.drawAngle[slot] = drawAngle;
  const int halfSize = spriteSize / 2;
  playerShots.drawHalfWidth[slot] = halfSize;
  playerShots.drawHalfHeight[slot] = halfSize;
  playerShots.cullHalfWidth[slot] = halfSize;
  playerShots.cullHalfHeight[slot] = halfSize;
  playerShots.hitHalfWidth[slot] = hitHalfSize;
  playerShots.hitHalfHeight[slot] = hitHalfSize;
  MarkSlotClaimed(PoolKind::PlayerShot, slot);
}

void MovePlayerShots() {
  const int* active = PlayerShotActive();
  for (int slot = 0; slot <= poolCounters[PoolKind::PlayerShot].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    const HeadingStep heading = WholeDegreeHeading(playerShots.moveAngle[slot]);
    playerShots.x[slot] += heading.cosine * playerShots.speed[slot];
    playerShots.y[slot] += heading.sine * playerShots.speed[slot];
    const int cameraX = static_cast<int>(run.cameraX);
    const int cameraY = static_cast<int>(run.cameraY);
    if (std::fabs(cameraX - playerShots.x[slot]) > playerShots.cullHalfWidth[slot] + kRangeHalfWidth ||
        std::fabs(cameraY - playerShots.y[slot]) > playerShots.cullHalfHeight[slot] + kRangeHalfHeight) {
      FreeSlot(PoolKind::PlayerShot, slot);
    }
  }
}

/*
 * Places new heroine shots into the player-shot pool and flies the whole pool each frame against
 * the camera position.
 */
#include "player/player_shots.h"

#include "app/state/run_state.h"

PlayerShot playerShots;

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
  // Integer halving: a 32-pixel sprite gives 16 and so does a 33-pixel one. Drawing and culling
  // share that half size, while the hit box takes its own.
  const int halfSize = spriteSize / 2;
  playerShots.drawHalfWidth[slot] = halfSize;
  playerShots.drawHalfHeight[slot] = halfSize;
  playerShots.cullHalfWidth[slot] = halfSize;
  playerShots.cullHalfHeight[slot] = halfSize;
  playerShots.hitHalfWidth[slot] = hitHalfSize;
  playerShots.hitHalfHeight[slot] = hitHalfSize;
  MarkSlotClaimed(PoolKind::PlayerShot, slot);
}

void MovePlayerShots() { FlyProjectiles(PoolKind::PlayerShot, playerShots, run.cameraX, run.cameraY); }

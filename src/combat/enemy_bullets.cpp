/*
 * Spawns trooper bullets into the shared projectile pool, aiming each one at where the heroine
 * stands when it is fired. Every step, FlyProjectiles moves them all, given the camera position.
 */
#include "combat/enemy_bullets.h"

#include <cmath>

#include "app/state/run_state.h"
#include "player/player.h"
#include "world/rule_pi.h"

EnemyBullet enemyBullets;

namespace {

constexpr int kBulletDrawHalfSize = 16;

}  // namespace

void SpawnEnemyBullet(int damage, int imageSlot, int moveAngle, double speed, double x, double y, double hitHalfWidth,
                      double hitHalfHeight, double cullHalfWidth, double cullHalfHeight) {
  const int slot = FindFreeSlot(PoolKind::EnemyBullet);
  // Both a missing free slot and a full active count drop the bullet before anything is written.
  if (slot == -1 || poolCounters[PoolKind::EnemyBullet].activeCount >= kEnemyBulletCapacity) return;
  enemyBullets.damage[slot] = damage;
  enemyBullets.imageSlot[slot] = imageSlot;
  enemyBullets.moveAngle[slot] = moveAngle;
  enemyBullets.drawAngle[slot] = 0;
  enemyBullets.speed[slot] = speed;
  enemyBullets.x[slot] = x;
  enemyBullets.y[slot] = y;
  // Every bullet is drawn from a fixed 32 x 32 box, whatever its hit and cull sizes.
  enemyBullets.drawHalfWidth[slot] = kBulletDrawHalfSize;
  enemyBullets.drawHalfHeight[slot] = kBulletDrawHalfSize;
  enemyBullets.hitHalfWidth[slot] = hitHalfWidth;
  enemyBullets.hitHalfHeight[slot] = hitHalfHeight;
  enemyBullets.cullHalfWidth[slot] = cullHalfWidth;
  enemyBullets.cullHalfHeight[slot] = cullHalfHeight;
  MarkSlotClaimed(PoolKind::EnemyBullet, slot);
}

void FireAimedBullet(int angleOffset, double speed, double x, double y) {
  const double radians = std::atan2(player.y - y, player.x - x);
  // Not wrapped: aiming up and to the left gives angles between -180 and -90.
  const int moveAngle = static_cast<int>(radians * 180.0 / kBulletAimPi + angleOffset);
  SpawnEnemyBullet(kTrooperBulletDamage, kTrooperBulletImage, moveAngle, speed, x, y, kTrooperBulletHitHalfSize,
                   kTrooperBulletHitHalfSize, kTrooperBulletCullHalfSize, kTrooperBulletCullHalfSize);
}

void MoveEnemyBullets() { FlyProjectiles(PoolKind::EnemyBullet, enemyBullets, run.cameraX, run.cameraY); }

#include "combat/enemy_bullets.h"

#include <cmath>

#include "app/state/run_state.h"
#include "player/player.h"
#include "world/whole_degrees.h"

EnemyBullet enemyBullets;

namespace {

// Aiming keeps a rounder value of pi than movement (world/whole_degrees.h). The two differ by less
// than a hundredth of a degree.
constexpr double kAimPi = 3.1415;
// How far beyond the camera a bullet may fly, besides its own margin.
constexpr double kRangeHalfWidth = 340.0;
constexpr double kRangeHalfHeight = 260.0;
constexpr int kBulletDrawHalfSize = 16;

}  // namespace

void SpawnEnemyBullet(int damage, int imageSlot, int moveAngle, double speed, double x, double y, double hitHalfWidth,
                      double hitHalfHeight, double cullHalfWidth, double cullHalfHeight) {
  const int slot = FindFreeSlot(PoolKind::EnemyBullet);
  if (slot == -1 || poolCounters[PoolKind::EnemyBullet].activeCount >= kEnemyBulletCapacity) return;
  enemyBullets.damage[slot] = damage;
  enemyBullets.imageSlot[slot] = imageSlot;
  enemyBullets.moveAngle[slot] = moveAngle;
  enemyBullets.drawAngle[slot] = 0;
  enemyBullets.speed[slot] = speed;
  enemyBullets.x[slot] = x;
  enemyBullets.y[slot] = y;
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
  const int moveAngle = static_cast<int>(radians * 180.0 / kAimPi + angleOffset);
  SpawnEnemyBullet(kTrooperBulletDamage, kTrooperBulletImage, moveAngle, speed, x, y, kTrooperBulletHitHalfSize,
                   kTrooperBulletHitHalfSize, kTrooperBulletCullHalfSize, kTrooperBulletCullHalfSize);
}

void MoveEnemyBullets() {
  const int* active = EnemyBulletActive();
  for (int slot = 0; slot <= poolCounters[PoolKind::EnemyBullet].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    const HeadingStep heading = WholeDegreeHeading(enemyBullets.moveAngle[slot]);
    enemyBullets.x[slot] += heading.cosine * enemyBullets.speed[slot];
    enemyBullets.y[slot] += heading.sine * enemyBullets.speed[slot];
    const int cameraX = static_cast<int>(run.cameraX);
    const int cameraY = static_cast<int>(run.cameraY);
    if (std::fabs(cameraX - enemyBullets.x[slot]) > enemyBullets.cullHalfWidth[slot] + kRangeHalfWidth ||
        std::fabs(cameraY - enemyBullets.y[slot]) > enemyBullets.cullHalfHeight[slot] + kRangeHalfHeight) {
      FreeSlot(PoolKind::EnemyBullet, slot);
    }
  }
}

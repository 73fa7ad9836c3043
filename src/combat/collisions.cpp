#include "combat/collisions.h"

#include <cmath>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "assets/sound_table.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_grid.h"
#include "combat/enemy_removal.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/player.h"
#include "player/player_shots.h"
#include "world/box_overlap.h"
#include "world/walls.h"

namespace {

// Walls of this layer stop shots and bullets; the other layer only stops walkers.
constexpr int kShotStoppingLayer = 1;

bool HitsWall(double x, double y, double halfWidth, double halfHeight) {
  return TouchesWallOfLayer(kShotStoppingLayer, x, y, halfWidth, halfHeight);
}

// The lowest live, standing enemy whose hit box touches the given box, or -1.
int FirstEnemyHit(double x, double y, double halfWidth, double halfHeight) {
  int hit = -1;
  // A pixel of margin: the grid's cells are found from sums that may round the other way.
  ForEachEnemyNear(x - halfWidth - 1.0, y - halfHeight - 1.0, x + halfWidth + 1.0, y + halfHeight + 1.0, [&](int slot) {
    if (enemies.down[slot] == 0 && BoxesTouch(x, y, halfWidth, halfHeight, enemies.x[slot], enemies.y[slot],
                                              enemies.hitHalfWidth[slot], enemies.hitHalfHeight[slot])) {
      hit = slot;
    }
    return hit == -1;
  });
  return hit;
}

void SettleShot(int shot) {
  const double x = playerShots.x[shot];
  const double y = playerShots.y[shot];
  const double halfWidth = playerShots.hitHalfWidth[shot];
  const double halfHeight = playerShots.hitHalfHeight[shot];
  if (HitsWall(x, y, halfWidth, halfHeight)) {
    FreeSlot(PoolKind::PlayerShot, shot);
    return;
  }
  const int enemy = FirstEnemyHit(x, y, halfWidth, halfHeight);
  if (enemy == -1) return;
  PlaySoundEffect(SoundId::Hit);
  FreeSlot(PoolKind::PlayerShot, shot);
  enemies.hitPoints[enemy] -= playerShots.damage[shot];
  if (enemies.hitPoints[enemy] <= 0) KillEnemy(enemy);
}

bool TouchesHeroine(int bullet) {
  return BoxesTouch(enemyBullets.x[bullet], enemyBullets.y[bullet], enemyBullets.hitHalfWidth[bullet],
                    enemyBullets.hitHalfHeight[bullet], player.x, player.y, player.hitHalfWidth, player.hitHalfHeight);
}

void SettleBullet(int bullet) {
  if (TouchesHeroine(bullet)) {
    SpawnEffectPreset(EffectPreset::HitSpark, enemyBullets.x[bullet], enemyBullets.y[bullet]);
    PlaySoundEffect(SoundId::HeroineHit);
    // An empty leader slot reads as row 0 with 0 hit points, and the clamp keeps it at 0.
    int& hitPoints = heroineTable[ActiveHeroine()].hitPoints;
    hitPoints -= enemyBullets.damage[bullet];
    if (hitPoints <= 0) hitPoints = 0;
    FreeSlot(PoolKind::EnemyBullet, bullet);
    return;
  }
  if (HitsWall(enemyBullets.x[bullet], enemyBullets.y[bullet], enemyBullets.hitHalfWidth[bullet],
               enemyBullets.hitHalfHeight[bullet])) {
    FreeSlot(PoolKind::EnemyBullet, bullet);
  }
}

}  // namespace

void CheckCollisions() {
  // The enemy grid is up to date: everything that moves or makes an enemy enters it there, and a
  // kill takes it out.
  const int* shotActive = PlayerShotActive();
  for (int shot = 0; shot <= poolCounters[PoolKind::PlayerShot].highestUsed; ++shot) {
    if (shotActive[shot] == 1) SettleShot(shot);
  }
  const int* bulletActive = EnemyBulletActive();
  for (int bullet = 0; bullet <= poolCounters[PoolKind::EnemyBullet].highestUsed; ++bullet) {
    if (bulletActive[bullet] == 1) SettleBullet(bullet);
  }
}

// The whole moving state of a stage, saved once a benchmark scene is set up and put back before
// each iteration, so that every iteration steps the same world.
#pragma once

#include <cstring>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_grid.h"
#include "player/heroine_table.h"
#include "player/player.h"
#include "player/player_shots.h"

// Holds every moving part of a stage by value; the pools' active flags and counters are kept apart
// from the pool structs, so each is copied on its own, while walls and the map are not held at all
// and must stay unchanged between save and restore.
struct WorldSnapshot {
  EnemyPool enemies;
  EnemyBullet bullets;
  PlayerShot shots;
  Effect effects;
  Player player;
  int enemyActive[kEnemyCapacity];
  int bulletActive[kEnemyBulletCapacity];
  int shotActive[kPlayerShotCapacity];
  int effectActive[kEffectCapacity];
  PoolCounters counters[PoolKind::Count];
  HeroineRow heroines[kHeroineCount + 1];
  RunState run;
};

template <typename T>
void CopySnapshotArray(T* to, const T* from, int count) {
  // Copies count elements, not bytes, as raw memory (sizeof(T) * count bytes), so T must be
  // trivially copyable.
  std::memcpy(to, from, sizeof(T) * count);
}

inline void SaveWorld(WorldSnapshot& snapshot) {
  snapshot.enemies = enemies;
  snapshot.bullets = enemyBullets;
  snapshot.shots = playerShots;
  snapshot.effects = effects;
  snapshot.player = player;
  CopySnapshotArray(snapshot.enemyActive, EnemyActive(), kEnemyCapacity);
  CopySnapshotArray(snapshot.bulletActive, EnemyBulletActive(), kEnemyBulletCapacity);
  CopySnapshotArray(snapshot.shotActive, PlayerShotActive(), kPlayerShotCapacity);
  CopySnapshotArray(snapshot.effectActive, EffectActive(), kEffectCapacity);
  // Saved alongside the active flags so that each pool's activeCount and highestUsed still match
  // its flags after a restore.
  CopySnapshotArray(snapshot.counters, poolCounters, PoolKind::Count);
  CopySnapshotArray(snapshot.heroines, heroineTable, kHeroineCount + 1);
  snapshot.run = run;
}

// Mirrors SaveWorld field for field; the enemy grid is not in the snapshot, so it is rebuilt from
// the restored enemies afterwards.
inline void RestoreWorld(const WorldSnapshot& snapshot) {
  enemies = snapshot.enemies;
  enemyBullets = snapshot.bullets;
  playerShots = snapshot.shots;
  effects = snapshot.effects;
  player = snapshot.player;
  CopySnapshotArray(EnemyActive(), snapshot.enemyActive, kEnemyCapacity);
  CopySnapshotArray(EnemyBulletActive(), snapshot.bulletActive, kEnemyBulletCapacity);
  CopySnapshotArray(PlayerShotActive(), snapshot.shotActive, kPlayerShotCapacity);
  CopySnapshotArray(EffectActive(), snapshot.effectActive, kEffectCapacity);
  CopySnapshotArray(poolCounters, snapshot.counters, PoolKind::Count);
  CopySnapshotArray(heroineTable, snapshot.heroines, kHeroineCount + 1);
  run = snapshot.run;
  // The enemies moved back behind the grid's back.
  EnterAllEnemiesInGrid();
}

// Everything hostile or destructible on the map: troopers, their generators, gates, locks and the
// core. One structure-of-arrays pool; the active flags live with the other pools.
#pragma once

#include "app/state/pools.h"

namespace EnemyType {
constexpr int Trooper = 1;
constexpr int Hive = 101;
constexpr int Spawner = 102;
constexpr int KeyTower = 103;
constexpr int Gate = 104;
constexpr int Core = 105;
}  // namespace EnemyType

namespace EnemyRole {
constexpr int Member = 0;
constexpr int Leader = 1;
constexpr int GateKey = 2;
constexpr int Goal = 3;
}  // namespace EnemyRole

constexpr int kEnemyCapacity = kPoolCapacity[PoolKind::Enemy];

struct EnemyPool {
  int type[kEnemyCapacity];
  int hitPoints[kEnemyCapacity];
  int experienceValue[kEnemyCapacity];
  int imageSlot[kEnemyCapacity];
  int drawMode[kEnemyCapacity];  // 1 walking sheet, 0 still image
  int deathEffect[kEnemyCapacity];  // effect preset + 1; outside 1..12 none
  int deathSound[kEnemyCapacity];
  int role[kEnemyCapacity];
  int group[kEnemyCapacity];
  int state[kEnemyCapacity];
  int timer[kEnemyCapacity];
  int animCounter[kEnemyCapacity];
  int facing[kEnemyCapacity];
  int down[kEnemyCapacity];  // 1 while a spawner is knocked down
  double speed[kEnemyCapacity];
  double x[kEnemyCapacity];
  double y[kEnemyCapacity];
  double velocityX[kEnemyCapacity];
  double velocityY[kEnemyCapacity];
  int drawHalfWidth[kEnemyCapacity];
  int drawHalfHeight[kEnemyCapacity];
  double hitHalfWidth[kEnemyCapacity];
  double hitHalfHeight[kEnemyCapacity];
};

extern EnemyPool enemies;

// The pool's active flags (kEnemyCapacity ints).
inline int* EnemyActive() { return PoolActive(PoolKind::Enemy); }

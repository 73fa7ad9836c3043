// What each kind of enemy is made of at creation. Hit points, experience and speed grow with the
// stage s (1..7) and the difficulty d (1..3):
//   hitPoints       = hitPointsPerStageDifficulty * s * d + hitPointsPerDifficulty * d + hitPointsBase
//   experienceValue = experiencePerDifficulty * d + experienceBase
//   speed           = speedPerDifficulty * d + speedBase
#pragma once

#include "combat/enemy.h"

struct EnemyTypeInfo {
  int type;
  int imageSlot;
  int width;  // sprite size; the draw box is half of it each way
  int height;
  int drawMode;
  int hitPointsPerStageDifficulty;
  int hitPointsPerDifficulty;
  int hitPointsBase;
  int experiencePerDifficulty;
  int experienceBase;
  double speedPerDifficulty;
  double speedBase;
  double hitHalfWidth;
  double hitHalfHeight;
  int deathEffect;  // effect preset + 1
};

constexpr EnemyTypeInfo kEnemyTypes[] = {
    // type               image  w    h    mode  hp: s*d  d    base    exp: d  base  speed: d  base  hit half   death
    {EnemyType::Trooper,  2041,  32,  48,  1,    0,       5,   0,      30,     0,    0.1,      0.9,  8.0, 8.0,   3},
    {EnemyType::Hive,     3001,  128, 128, 0,    100,     0,   300,    0,      1000, 0.0,      0.0,  64.0, 64.0, 1},
    {EnemyType::Spawner,  3002,  32,  48,  0,    0,       100, 10100,  0,      1000, 0.0,      0.0,  16.0, 24.0, 1},
    {EnemyType::KeyTower, 3004,  64,  64,  0,    100,     0,   400,    0,      1000, 0.0,      0.0,  32.0, 32.0, 1},
    {EnemyType::Gate,     3005,  64,  64,  0,    0,       0,   200000, 0,      1000, 0.0,      0.0,  32.0, 32.0, 1},
    {EnemyType::Core,     3006,  64,  96,  0,    100,     0,   1000,   0,      1000, 0.0,      0.0,  24.0, 32.0, 1},
};

constexpr int kEnemyDeathSound = 21;

// The table row of a type, or nullptr for a type the table does not have.
constexpr const EnemyTypeInfo* FindEnemyType(int type) {
  for (const EnemyTypeInfo& info : kEnemyTypes) {
    if (info.type == type) return &info;
  }
  return nullptr;
}

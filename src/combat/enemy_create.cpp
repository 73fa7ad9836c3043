/*
 * Creates enemies in the shared pool. PlaceEnemy works out hit points, experience and speed from
 * the type table and the run's stage and difficulty. CreateEnemy then refuses a full pool, or a
 * spot whose hit box overlaps a live enemy found through the grid; otherwise it fills every field
 * and enters the new enemy in the grid.
 */
#include "combat/enemy_create.h"

#include <cmath>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "combat/enemy_grid.h"
#include "combat/enemy_types.h"
#include "world/box_overlap.h"

namespace {

bool OverlapsLiveEnemy(double x, double y, double hitHalfWidth, double hitHalfHeight) {
  bool overlaps = false;
  // A pixel of margin: the grid's cells are found from sums that may round the other way.
  const double reachX = std::fabs(hitHalfWidth) + 1.0;
  const double reachY = std::fabs(hitHalfHeight) + 1.0;
  // The visitor stops at the first overlap, so overlaps stays true once set. It ends false when no
  // visited enemy overlaps or when nothing is visited.
  ForEachEnemyNear(x - reachX, y - reachY, x + reachX, y + reachY, [&](int slot) {
    overlaps = BoxesTouch(x, y, hitHalfWidth, hitHalfHeight, enemies.x[slot], enemies.y[slot],
                          enemies.hitHalfWidth[slot], enemies.hitHalfHeight[slot]);
    return !overlaps;
  });
  return overlaps;
}

}  // namespace

void CreateEnemy(int type, int hitPoints, int experienceValue, int imageSlot, int role, int group, int deathEffect,
                 int width, int height, int drawMode, double speed, double x, double y, double hitHalfWidth,
                 double hitHalfHeight) {
  const int slot = FindFreeSlot(PoolKind::Enemy);
  if (slot == -1 || poolCounters[PoolKind::Enemy].activeCount >= kEnemyCapacity) return;
  // This test runs before any field is written, so a refused enemy leaves the slot's old contents
  // in place.
  if (OverlapsLiveEnemy(x, y, hitHalfWidth, hitHalfHeight)) return;

  enemies.type[slot] = type;
  enemies.hitPoints[slot] = hitPoints;
  enemies.experienceValue[slot] = experienceValue;
  enemies.imageSlot[slot] = imageSlot;
  enemies.drawMode[slot] = drawMode;
  enemies.deathEffect[slot] = deathEffect;
  enemies.deathSound[slot] = kEnemyDeathSound;
  enemies.role[slot] = role;
  enemies.group[slot] = group;
  enemies.state[slot] = 1;
  enemies.timer[slot] = 0;
  enemies.animCounter[slot] = 0;
  enemies.facing[slot] = 0;
  enemies.down[slot] = 0;
  enemies.speed[slot] = speed;
  enemies.x[slot] = x;
  enemies.y[slot] = y;
  enemies.velocityX[slot] = 0.0;
  enemies.velocityY[slot] = 0.0;
  enemies.drawHalfWidth[slot] = width / 2;
  enemies.drawHalfHeight[slot] = height / 2;
  enemies.hitHalfWidth[slot] = hitHalfWidth;
  enemies.hitHalfHeight[slot] = hitHalfHeight;
  MarkSlotClaimed(PoolKind::Enemy, slot);
  // Entered only after the position and hit box are set, since the grid cells come from them.
  PlaceEnemyInGrid(slot);
}

void PlaceEnemy(double x, double y, int type, int role, int group) {
  const EnemyTypeInfo* info = FindEnemyType(type);
  if (info == nullptr) return;
  const int s = run.stage;
  const int d = run.difficulty;
  // A trooper at stage 3, difficulty 2 gets 0*3*2 + 5*2 + 0 = 10 hit points, 30*2 = 60 experience
  // and speed 0.1*2 + 0.9 = 1.1. A hive there gets 100*6 + 300 = 900 hit points.
  const int hitPoints = info->hitPointsPerStageDifficulty * s * d + info->hitPointsPerDifficulty * d + info->hitPointsBase;
  const int experienceValue = info->experiencePerDifficulty * d + info->experienceBase;
  const double speed = info->speedPerDifficulty * d + info->speedBase;
  CreateEnemy(type, hitPoints, experienceValue, info->imageSlot, role, group, info->deathEffect, info->width,
              info->height, info->drawMode, speed, x, y, info->hitHalfWidth, info->hitHalfHeight);
}

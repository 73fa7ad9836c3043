#include "combat/generators.h"

#include <algorithm>
#include <cstdlib>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "combat/enemy_create.h"
#include "combat/enemy_grid.h"
#include "combat/enemy_removal.h"
#include "combat/enemy_types.h"
#include "combat/enemy_view.h"
#include "world/box_overlap.h"
#include "world/walls.h"

namespace {

// The new trooper's half size as far as the free-space test is concerned.
constexpr double kTrooperClearance = 8.0;
constexpr int kStandingSpawnerImage = 3002;

struct SpawnSide {
  int towardX;  // -1, 0 or +1 times offsetX
  int towardY;  // -1, 0 or +1 times offsetY
};

// Indexed by (rand % 4): below, left, above, right.
constexpr SpawnSide kSpawnSides[] = {
    {0, +1},
    {-1, 0},
    {0, -1},
    {+1, 0},
};

// How much further than its hit box an enemy of the table is drawn, at most.
constexpr double DrawnBeyondHit() {
  double beyond = 0.0;
  for (const EnemyTypeInfo& info : kEnemyTypes) {
    beyond = std::max({beyond, info.width / 2.0 - info.hitHalfWidth, info.height / 2.0 - info.hitHalfHeight});
  }
  return beyond;
}

// A live enemy near the point whose drawn box blocks it, found through the grid of hit boxes: in a
// crowd around a generator most candidates are blocked by one, and the look is far cheaper than
// the scan of every slot. Each one found is tested exactly; finding none proves nothing, since a
// slot whose enemy is gone still blocks, so the caller then scans every slot.
bool LiveEnemyBlocks(double x, double y) {
  bool blocks = false;
  // A pixel of margin: the grid's cells are found from sums that may round the other way.
  constexpr double reach = kTrooperClearance + DrawnBeyondHit() + 1.0;
  ForEachEnemyNear(x - reach, y - reach, x + reach, y + reach, [&](int slot) {
    blocks = BoxesTouch(x, y, kTrooperClearance, kTrooperClearance, enemies.x[slot], enemies.y[slot],
                        enemies.drawHalfWidth[slot], enemies.drawHalfHeight[slot]);
    return !blocks;
  });
  return blocks;
}

bool PointBlocked(double x, double y) {
  if (TouchesAnyWall(x, y, kTrooperClearance, kTrooperClearance)) return true;
  if (LiveEnemyBlocks(x, y)) return true;
  // Every slot up to the highest in use counts, live or not, with the position and size it
  // last held.
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
    if (BoxesTouch(x, y, kTrooperClearance, kTrooperClearance, enemies.x[slot], enemies.y[slot],
                   enemies.drawHalfWidth[slot], enemies.drawHalfHeight[slot])) {
      return true;
    }
  }
  return false;
}

// Advances a generator's spawn timer; it runs 0 .. period - 1 and spawns at 1.
void AdvanceSpawnTimer(int slot) {
  enemies.timer[slot] += 1;
  if (enemies.timer[slot] == GeneratorSpawnPeriod()) enemies.timer[slot] = 0;
}

void KnockDown(int slot) {
  ShowEnemyDeath(slot);
  enemies.imageSlot[slot] = 0;
  enemies.state[slot] = SpawnerState::Down;
  enemies.timer[slot] = 0;
  enemies.down[slot] = 1;
}

void StandUp(int slot) {
  enemies.state[slot] = SpawnerState::Active;
  enemies.imageSlot[slot] = kStandingSpawnerImage;
  enemies.timer[slot] = 0;
  enemies.hitPoints[slot] = (run.difficulty + 101) * 100;
  enemies.down[slot] = 0;
}

}  // namespace

int GeneratorSpawnPeriod() { return (15 - run.stage - run.difficulty) * 2; }

void SpawnTrooperNear(int x, int y, int offsetX, int offsetY) {
  for (int attempt = 0; attempt < kSpawnTries; ++attempt) {
    const SpawnSide& side = kSpawnSides[std::rand() % 4];
    const double candidateX = x + side.towardX * offsetX;
    const double candidateY = y + side.towardY * offsetY;
    if (PointBlocked(candidateX, candidateY)) continue;
    PlaceEnemy(candidateX, candidateY, EnemyType::Trooper, EnemyRole::Member, 0);
    return;
  }
}

void UpdateHive(int slot) {
  if (!EnemyInView(slot)) return;
  if (enemies.timer[slot] == 1) {
    SpawnTrooperNear(static_cast<int>(enemies.x[slot]), static_cast<int>(enemies.y[slot]), kHiveSpawnOffsetX,
                     kHiveSpawnOffsetY);
  }
  AdvanceSpawnTimer(slot);
}

void UpdateSpawner(int slot) {
  if (enemies.state[slot] == SpawnerState::Active) {
    if (!EnemyInView(slot)) return;
    SpawnEffectPreset(EffectPreset::SpawnerGlow, enemies.x[slot], enemies.y[slot]);
    if (enemies.timer[slot] == 1) {
      SpawnTrooperNear(static_cast<int>(enemies.x[slot]), static_cast<int>(enemies.y[slot]), kSpawnerSpawnOffsetX,
                       kSpawnerSpawnOffsetY);
    }
    if (enemies.hitPoints[slot] < kSpawnerDownHitPoints) KnockDown(slot);
    AdvanceSpawnTimer(slot);
  } else if (enemies.state[slot] == SpawnerState::Down) {
    // A fallen spawner keeps glowing and gets up again wherever the camera is.
    SpawnEffectPreset(EffectPreset::SpawnerGlow, enemies.x[slot], enemies.y[slot]);
    enemies.timer[slot] += 1;
    if (enemies.timer[slot] == kSpawnerDownFrames) StandUp(slot);
  }
}

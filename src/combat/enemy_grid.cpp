/*
 * Keeps one grid of enemy hit boxes, indexed by pool slot. Slots are entered and removed on
 * request, and EnterAllEnemiesInGrid rebuilds the grid whole.
 */
#include "combat/enemy_grid.h"

#include "app/state/pools.h"
#include "combat/enemy.h"
#include "world/slot_grid.h"

namespace {

// Every enemy slot must have a place in the grid.
static_assert(kEnemyCapacity <= kGridSlots);

SlotGrid enemyGrid;

}  // namespace

void PlaceEnemyInGrid(int slot) {
  if (slot < 0 || slot >= kEnemyCapacity) return;
  PlaceInSlotGrid(enemyGrid, slot, enemies.x[slot] - enemies.hitHalfWidth[slot],
                  enemies.y[slot] - enemies.hitHalfHeight[slot], enemies.x[slot] + enemies.hitHalfWidth[slot],
                  enemies.y[slot] + enemies.hitHalfHeight[slot]);
}

void RemoveEnemyFromGrid(int slot) {
  if (slot < 0 || slot >= kEnemyCapacity) return;
  RemoveFromSlotGrid(enemyGrid, slot);
}

void EnterAllEnemiesInGrid() {
  const int* active = EnemyActive();
  // The whole capacity, not just up to the highest slot in use, so stale entries above it are
  // cleared too.
  for (int slot = 0; slot < kEnemyCapacity; ++slot) {
    if (active[slot] == 1) {
      PlaceEnemyInGrid(slot);
    } else {
      RemoveEnemyFromGrid(slot);
    }
  }
}

const SlotGrid& EnemyGrid() { return enemyGrid; }

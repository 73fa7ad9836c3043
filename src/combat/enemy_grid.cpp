#include "combat/enemy_grid.h"

#include "app/pools.h"
#include "combat/enemy.h"
#include "world/slot_grid.h"

namespace {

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

int EnemiesNear(double left, double top, double right, double bottom, int* slots) {
  return SlotsNearBox(enemyGrid, left, top, right, bottom, slots, EnemyActive());
}

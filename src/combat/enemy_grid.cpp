#include "combat/enemy_grid.h"

#include "app/pools.h"
#include "combat/enemy.h"
#include "world/slot_grid.h"

namespace {

static_assert(kEnemyCapacity <= kGridSlots);

SlotGrid enemyGrid;
int highestPlaced = -1;  // no slot above it is in the grid

// The hit box each slot was last entered with, so that an enemy that has not moved is passed over
// (most stand still or are frozen out of view); `placed` is cleared when the slot leaves the grid.
struct PlacedBox {
  bool placed = false;
  double x = 0.0;
  double y = 0.0;
  double halfWidth = 0.0;
  double halfHeight = 0.0;
};
PlacedBox placedBoxes[kEnemyCapacity];

bool PlacedWhereItStands(int slot) {
  const PlacedBox& box = placedBoxes[slot];
  return box.placed && box.x == enemies.x[slot] && box.y == enemies.y[slot] &&
         box.halfWidth == enemies.hitHalfWidth[slot] && box.halfHeight == enemies.hitHalfHeight[slot];
}

void EnterWhereItStands(int slot) {
  placedBoxes[slot] = PlacedBox{true, enemies.x[slot], enemies.y[slot], enemies.hitHalfWidth[slot],
                                enemies.hitHalfHeight[slot]};
  PlaceInSlotGrid(enemyGrid, slot, enemies.x[slot] - enemies.hitHalfWidth[slot],
                  enemies.y[slot] - enemies.hitHalfHeight[slot], enemies.x[slot] + enemies.hitHalfWidth[slot],
                  enemies.y[slot] + enemies.hitHalfHeight[slot]);
}

}  // namespace

void RebuildEnemyGrid() {
  const int* active = EnemyActive();
  const int highestUsed = poolCounters[PoolKind::Enemy].highestUsed;
  const int last = highestPlaced > highestUsed ? highestPlaced : highestUsed;
  for (int slot = 0; slot <= last && slot < kEnemyCapacity; ++slot) {
    if (active[slot] == 1) {
      if (!PlacedWhereItStands(slot)) EnterWhereItStands(slot);
    } else if (placedBoxes[slot].placed) {
      RemoveFromSlotGrid(enemyGrid, slot);
      placedBoxes[slot].placed = false;
    }
  }
  highestPlaced = highestUsed;
}

void PlaceEnemyInGrid(int slot) {
  if (slot < 0 || slot >= kEnemyCapacity) return;
  if (slot > highestPlaced) highestPlaced = slot;
  if (!PlacedWhereItStands(slot)) EnterWhereItStands(slot);
}

int EnemiesNear(double left, double top, double right, double bottom, int* slots) {
  return SlotsNearBox(enemyGrid, left, top, right, bottom, slots, EnemyActive());
}

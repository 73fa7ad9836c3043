// Where the live enemies stand, as a grid of their hit boxes, so that a trooper's step or a shot
// looks only at the enemies near it, in ascending slot order as a loop over the pool would.
// A new enemy and a trooper's step enter it; a slot whose enemy is gone may stay where it was
// until the slot is used again, since queries list live slots only. Whatever else moves an enemy,
// makes one or changes its hit box must enter it with PlaceEnemyInGrid.
#pragma once

#include "app/state/pools.h"
#include "world/slot_grid.h"

// Enters one enemy where its hit box now is.
void PlaceEnemyInGrid(int slot);
// Takes a killed enemy's slot out, so that queries near where it fell do not pass over it.
void RemoveEnemyFromGrid(int slot);
// Enters every live enemy where it stands and takes out every other slot: for a pool put back
// whole, as a saved scene is, behind the grid's back.
void EnterAllEnemiesInGrid();

// The grid itself, for ForEachEnemyNear.
const SlotGrid& EnemyGrid();

// Calls visit(slot) for the live enemies that may touch the box from (left, top) to (right,
// bottom), ascending by slot, until it returns false. One left out cannot touch the box; one
// visited still needs the exact box test.
template <typename Visit>
inline void ForEachEnemyNear(double left, double top, double right, double bottom, Visit&& visit) {
  const int* active = PoolActive(PoolKind::Enemy);
  ForEachSlotNearBox(EnemyGrid(), left, top, right, bottom, [&](int slot) { return active[slot] != 1 || visit(slot); });
}

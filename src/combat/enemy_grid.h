// Where the live enemies stand, as a grid of their hit boxes, so that a trooper's step or a shot
// looks only at the enemies near it, in ascending slot order as a loop over the pool would.
// The enemies' pass makes it again from the pool first; a trooper's step and a new enemy keep it
// up to date from then on, so the collision pass that follows uses it as it stands. Whatever
// else moves an enemy, makes one or changes its hit box must enter it with PlaceEnemyInGrid.
#pragma once

// Enters every live enemy by its hit box and forgets the rest.
void RebuildEnemyGrid();
// Enters one enemy where its hit box now is.
void PlaceEnemyInGrid(int slot);
// The live enemies that may touch the box from (left, top) to (right, bottom), ascending by slot,
// written into slots (room for kEnemyCapacity); returns how many. One left out cannot touch the
// box; one listed still needs the exact box test.
int EnemiesNear(double left, double top, double right, double bottom, int* slots);

/*
 * Tests an enemy against the activation box. The camera is truncated first, so a camera x of 100.9
 * counts as 100.
 */
#include "combat/enemy_view.h"

#include <cmath>

#include "app/state/run_state.h"
#include "combat/enemy.h"

bool EnemyInView(int slot) {
  const int cameraX = static_cast<int>(run.cameraX);
  const int cameraY = static_cast<int>(run.cameraY);
  return std::fabs(cameraX - enemies.x[slot]) <= run.activeRangeX &&
         std::fabs(cameraY - enemies.y[slot]) <= run.activeRangeY;
}

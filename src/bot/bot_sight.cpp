/*
 * Sees the stage through a view taken once per frame by LookAtEnemies: the camera cut to whole
 * pixels and the enemies' active flags. OnScreen, NearestThreat and TroopersWithin all read that
 * view, so they must run after it in each frame. Only troopers whose active flag is 1 and that
 * stand on screen count.
 */
#include "bot/bot_sight.h"

#include <algorithm>
#include <cmath>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "bot/bot_state.h"
#include "bot/cheap_math.h"
#include "combat/enemy.h"
#include "player/player.h"

namespace {

constexpr double kTrooperAimRange = 190.0;

// What the bot sees this frame, gathered once: nothing it looks at moves while it decides.
struct FrameView {
  double cameraX = 0.0;  // the camera as the screen shows it, whole pixels
  double cameraY = 0.0;
  const int* enemyActive = nullptr;
};

FrameView view;

bool TrooperOnScreen(int slot) {
  return view.enemyActive[slot] == 1 && enemies.type[slot] == EnemyType::Trooper && OnScreen(enemies.x[slot], enemies.y[slot]);
}

// Scans only up to the highest slot the pool has used. For example, a highestUsed of 40 covers
// slots 0 to 40, capped at the capacity.
int EnemySlotsInUse() { return std::min(poolCounters[PoolKind::Enemy].highestUsed + 1, kEnemyCapacity); }

}  // namespace

void LookAtEnemies() {
  view.cameraX = std::trunc(run.cameraX);
  view.cameraY = std::trunc(run.cameraY);
  view.enemyActive = EnemyActive();
}

bool OnScreen(double x, double y) {
  // The test is a box of 336 by 256 pixels on each side of the camera point, with edges included.
  return std::fabs(x - view.cameraX) <= 336.0 && std::fabs(y - view.cameraY) <= 256.0;
}

int NearestThreat() {
  int nearest = -1;
  DistanceLimit nearestDistance = LimitOf(kTrooperAimRange);
  const int end = EnemySlotsInUse();
  for (int slot = 0; slot < end; ++slot) {
    if (!TrooperOnScreen(slot)) continue;
    const double dx = enemies.x[slot] - player.x;
    const double dy = enemies.y[slot] - player.y;
    // The bound shrinks to each trooper that is accepted, so a later one must be strictly nearer.
    // On a tie the lower slot is kept.
    if (!HypotBelow(dx, dy, nearestDistance)) continue;
    if (!LineOfFireClear(botGround.grid, player.x, player.y, enemies.x[slot], enemies.y[slot], -1)) continue;
    nearest = slot;
    nearestDistance = LimitOf(std::hypot(dx, dy));
  }
  return nearest;
}

// Counting stops once they are enough.
bool TroopersWithin(double range, int least) {
  const DistanceLimit limit = LimitOf(range);
  int count = 0;
  const int end = EnemySlotsInUse();
  // Stops as soon as `least` troopers are found, so an answer of true never needs the rest of the
  // slots.
  for (int slot = 0; slot < end && count < least; ++slot) {
    if (TrooperOnScreen(slot) && HypotBelow(enemies.x[slot] - player.x, enemies.y[slot] - player.y, limit)) count += 1;
  }
  return count >= least;
}

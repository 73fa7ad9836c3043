#include "bot/bot_sight.h"

#include <algorithm>
#include <cmath>

#include "app/pools.h"
#include "app/run_state.h"
#include "bot/bot_state.h"
#include "bot/cheap_math.h"
#include "combat/enemy.h"
#include "player/player.h"

namespace {

// What the bot sees this frame, gathered once: nothing it looks at moves while it decides.
struct FrameView {
  double cameraX = 0.0;  // the camera as the screen shows it, whole pixels
  double cameraY = 0.0;
  const int* enemyActive = nullptr;
  int standingStructures = 0;
  bool nearTroopersListed = false;  // the list below is this frame's
  int nearTroopers[kEnemyCapacity];  // troopers on screen that may be within kTrooperAimRange
  int nearTrooperCount = 0;
};

FrameView view;

bool IsStructureType(int type) {
  return type == EnemyType::Hive || type == EnemyType::Spawner || type == EnemyType::KeyTower ||
         type == EnemyType::Gate || type == EnemyType::Core;
}

// The troopers that the aim and the crowd count may look at, listed the first time one of them
// asks in a frame (many frames neither does). A trooper beyond the aim's range on one axis (and
// a pixel more, far beyond any rounding) is surely beyond every smaller range too, so leaving it
// out changes neither; each of them still tells the distances against its own range. The
// troopers listed lie within that reach on both axes, so their distances from her are never NaN.
void ListNearTroopers() {
  if (view.nearTroopersListed) return;
  view.nearTroopersListed = true;
  constexpr double kReach = kTrooperAimRange + 1.0;
  // Read once: what is written down below could otherwise be taken for changes to them.
  const double heroineX = player.x;
  const double heroineY = player.y;
  const double left = heroineX - kReach, right = heroineX + kReach;
  const double top = heroineY - kReach, bottom = heroineY + kReach;
  const bool screenHoldsReach = ScreenHoldsBoxAround(heroineX, heroineY, kReach);
  const int* active = view.enemyActive;
  int near = 0;
  const int end = std::min(poolCounters[PoolKind::Enemy].highestUsed + 1, kEnemyCapacity);
  for (int slot = 0; slot < end; ++slot) {
    if (active[slot] != 1 || enemies.type[slot] != EnemyType::Trooper) continue;
    const double x = enemies.x[slot];
    const double y = enemies.y[slot];
    if (x > left && x < right && y > top && y < bottom && (screenHoldsReach || OnScreen(x, y))) {
      view.nearTroopers[near++] = slot;
    }
  }
  view.nearTrooperCount = near;
}

}  // namespace

void LookAtEnemies() {
  view.cameraX = std::trunc(run.cameraX);
  view.cameraY = std::trunc(run.cameraY);
  const int* active = EnemyActive();
  view.enemyActive = active;
  view.nearTroopersListed = false;
  int structures = 0;
  const int end = std::min(poolCounters[PoolKind::Enemy].highestUsed + 1, kEnemyCapacity);
  for (int slot = 0; slot < end; ++slot) structures += active[slot] == 1 && IsStructureType(enemies.type[slot]);
  view.standingStructures = structures;
}

bool OnScreen(double x, double y) {
  return std::fabs(x - view.cameraX) <= 336.0 && std::fabs(y - view.cameraY) <= 256.0;
}

// The point is at least `reach`, and a pixel more, inside each edge. The pixel is far more than
// the rounding of the differences, so OnScreen holds for any such place, whatever the rounding.
bool ScreenHoldsBoxAround(double x, double y, double reach) {
  return std::fabs(x - view.cameraX) + reach + 1.0 <= 336.0 && std::fabs(y - view.cameraY) + reach + 1.0 <= 256.0;
}

int StandingStructures() { return view.standingStructures; }

bool Alive(int slot) { return slot >= 0 && slot < kEnemyCapacity && view.enemyActive[slot] == 1; }

// Not every frame asks, so the troopers' distances are worked out here rather than while they
// are listed.
int NearestThreat() {
  ListNearTroopers();
  const double heroineX = player.x;
  const double heroineY = player.y;
  int nearest = -1;
  DistanceLimit nearestDistance = LimitOf(kTrooperAimRange);
  for (int index = 0; index < view.nearTrooperCount; ++index) {
    const int slot = view.nearTroopers[index];
    const double dx = enemies.x[slot] - heroineX;
    const double dy = enemies.y[slot] - heroineY;
    if (!HypotBelow(dx, dy, nearestDistance)) continue;
    if (!LineOfFireClear(botGround.grid, heroineX, heroineY, enemies.x[slot], enemies.y[slot], -1)) continue;
    nearest = slot;
    nearestDistance = LimitOf(std::hypot(dx, dy));
  }
  return nearest;
}

// Counting stops once they are enough.
bool TroopersWithin(double range, int least) {
  ListNearTroopers();
  const double heroineX = player.x;
  const double heroineY = player.y;
  const DistanceLimit limit = LimitOf(range);
  int count = 0;
  for (int index = 0; index < view.nearTrooperCount && count < least; ++index) {
    const int slot = view.nearTroopers[index];
    if (HypotBelow(enemies.x[slot] - heroineX, enemies.y[slot] - heroineY, limit)) count += 1;
  }
  return count >= least;
}

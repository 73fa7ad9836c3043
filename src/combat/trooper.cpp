#include "combat/trooper.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_grid.h"
#include "combat/enemy_view.h"
#include "player/player.h"
#include "world/box_overlap.h"
#include "world/rule_pi.h"
#include "world/walls.h"
#include "world/whole_degrees.h"

namespace {

constexpr int kHardest = 3;
// The hardest difficulty fires a fan of three: straight at her, then to either side.
constexpr int kFanOffsets[] = {0, -20, 20};

// Step 1 of a chase: straight at her, facing her in whole degrees 0 to 359.
void AimAtHeroine(int slot) {
  const double radians = std::atan2(player.y - enemies.y[slot], player.x - enemies.x[slot]);
  enemies.velocityX[slot] = std::cos(radians) * enemies.speed[slot];
  enemies.velocityY[slot] = std::sin(radians) * enemies.speed[slot];
  double degrees = radians * 180.0 / kMovementPi;
  if (degrees < 0.0) degrees += 360.0;
  enemies.facing[slot] = static_cast<int>(degrees);
}

// Step 1 of a wander: straight on along its facing.
void WalkAhead(int slot) {
  const HeadingStep heading = WholeDegreeHeading(enemies.facing[slot]);
  enemies.velocityX[slot] = heading.cosine * enemies.speed[slot];
  enemies.velocityY[slot] = heading.sine * enemies.speed[slot];
}

// A trooper's step while it is being blocked, taken out of the pool so that the tests against box
// after box work on values held in registers rather than read back from the pool each time.
struct Step {
  double x;
  double y;
  double halfWidth;
  double halfHeight;
  double velocityX;
  double velocityY;
};

bool Stopped(const Step& step) { return step.velocityX == 0.0 && step.velocityY == 0.0; }

// A box the trooper may not step into: its moved hit box must not overlap it. The horizontal part
// of the step is dropped first, then the vertical part if what is left still ends inside. A step
// that ends clear of the box keeps both. Inlined: every step meets several boxes.
[[gnu::always_inline]] inline void BlockAgainst(Step& step, double boxX, double boxY, double boxHalfWidth,
                                                double boxHalfHeight) {
  const auto endsInside = [&] {
    return BoxesTouch(step.x + step.velocityX, step.y + step.velocityY, step.halfWidth, step.halfHeight, boxX, boxY,
                      boxHalfWidth, boxHalfHeight);
  };
  if (!endsInside()) return;
  if (step.velocityX != 0.0) {
    step.velocityX = 0.0;
    if (!endsInside()) return;
  }
  if (step.velocityY != 0.0) step.velocityY = 0.0;
}

// The heroine, then every wall, then every other live enemy, each in slot order, until the step
// is stopped. Troopers do not walk through her: they stop at her body box and steer on when she
// moves. Only boxes that touch the area the whole step sweeps can stop it, so only those the grids
// list near it are tried.
void BlockAgainstEverything(int slot, Step& step) {
  BlockAgainst(step, player.x, player.y, player.bodyHalfWidth, player.bodyHalfHeight);
  if (Stopped(step)) return;

  const double endX = step.x + step.velocityX;
  const double endY = step.y + step.velocityY;
  // A pixel of margin: the grid's cells are found from sums that may round the other way.
  const double reachX = step.halfWidth + 1.0;
  const double reachY = step.halfHeight + 1.0;
  const double left = std::min(step.x, endX) - reachX;
  const double right = std::max(step.x, endX) + reachX;
  const double top = std::min(step.y, endY) - reachY;
  const double bottom = std::max(step.y, endY) + reachY;

  ForEachWallNear(left, top, right, bottom, [&](int wall) {
    BlockAgainst(step, walls.centerX[wall], walls.centerY[wall], walls.halfWidth[wall], walls.halfHeight[wall]);
    return !Stopped(step);
  });
  if (Stopped(step)) return;

  ForEachEnemyNear(left, top, right, bottom, [&](int other) {
    if (other != slot) {
      BlockAgainst(step, enemies.x[other], enemies.y[other], enemies.hitHalfWidth[other], enemies.hitHalfHeight[other]);
    }
    return !Stopped(step);
  });
}

// Step 2: what is left of the velocity once every box in the way has taken its part.
void BlockStep(int slot) {
  Step step = {enemies.x[slot],         enemies.y[slot],         enemies.hitHalfWidth[slot],
               enemies.hitHalfHeight[slot], enemies.velocityX[slot], enemies.velocityY[slot]};
  BlockAgainstEverything(slot, step);
  enemies.velocityX[slot] = step.velocityX;
  enemies.velocityY[slot] = step.velocityY;
}

// Step 4: from where it now stands.
void FireVolley(int slot) {
  const int count = run.difficulty == kHardest ? 3 : 1;
  for (int index = 0; index < count; ++index) {
    FireAimedBullet(kFanOffsets[index], kTrooperBulletSpeed, enemies.x[slot], enemies.y[slot]);
  }
}

void StartPhase(int slot, int state) {
  enemies.state[slot] = state;
  enemies.timer[slot] = 0;
  enemies.animCounter[slot] = 0;
}

// Step 6: after chasing, it wanders off within a quarter turn either way of its last facing;
// after wandering, it chases again.
void ChangePhase(int slot, int state) {
  if (state == TrooperState::Chase && enemies.timer[slot] == kTrooperChaseFrames) {
    int facing = enemies.facing[slot] + std::rand() % (2 * kTrooperWanderTurn + 1) - kTrooperWanderTurn;
    if (facing < 0) facing += 360;
    if (facing >= 360) facing -= 360;
    enemies.facing[slot] = facing;
    StartPhase(slot, TrooperState::Wander);
  } else if (state == TrooperState::Wander && enemies.timer[slot] == kTrooperWanderFrames) {
    StartPhase(slot, TrooperState::Chase);
  }
}

}  // namespace

void UpdateTrooper(int slot) {
  if (!EnemyInView(slot)) return;  // frozen: neither moves nor counts time

  const int state = enemies.state[slot];
  // 1. Velocity.
  if (state == TrooperState::Chase) {
    AimAtHeroine(slot);
  } else if (state == TrooperState::Wander) {
    WalkAhead(slot);
  }
  // 2. Blocking.
  BlockStep(slot);
  // 3. Move. One that stays put is still where the grid has it.
  if (enemies.velocityX[slot] != 0.0 || enemies.velocityY[slot] != 0.0) {
    enemies.x[slot] += enemies.velocityX[slot];
    enemies.y[slot] += enemies.velocityY[slot];
    PlaceEnemyInGrid(slot);
  }
  // 4. Fire.
  if (enemies.timer[slot] == kTrooperVolleyTimer && state == TrooperState::Chase) FireVolley(slot);
  // 5. Count.
  enemies.timer[slot] += 1;
  enemies.animCounter[slot] += 1;
  // 6. Phase change.
  ChangePhase(slot, state);
}

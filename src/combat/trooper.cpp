#include "combat/trooper.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/aim_facing.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_grid.h"
#include "combat/enemy_view.h"
#include "player/player.h"
#include "world/box_overlap.h"
#include "world/rough_angle.h"
#include "world/walls.h"
#include "world/whole_degrees.h"

namespace {

constexpr int kHardest = 3;
// The hardest difficulty fires a fan of three: straight at her, then to either side.
constexpr int kFanOffsets[] = {0, -20, 20};

// A trooper's step while it is being blocked, kept out of the pool so that the tests against
// box after box work on values the compiler can hold.
struct Step {
  double x;
  double y;
  double halfWidth;
  double halfHeight;
  double velocityX;
  double velocityY;
};

constexpr int kTookHorizontal = 1;
constexpr int kTookVertical = 2;

// Whether the step as it stands ends with the trooper's hit box inside the box.
[[gnu::always_inline]] inline bool EndsInside(const Step& step, double boxX, double boxY, double boxHalfWidth,
                                               double boxHalfHeight) {
  return BoxesTouch(step.x + step.velocityX, step.y + step.velocityY, step.halfWidth, step.halfHeight, boxX, boxY,
                    boxHalfWidth, boxHalfHeight);
}

// A box the trooper may not step into: its moved hit box must not overlap it. The horizontal part
// of the step is dropped first, then the vertical part if what is left still ends inside. Returns
// the parts it took away (kTookHorizontal, kTookVertical, both or neither), so that the caller
// notes what stopped the step without looking at it before and after. Inlined: it runs several
// times a trooper a frame.
[[gnu::always_inline]] inline int BlockAgainst(Step& step, double boxX, double boxY, double boxHalfWidth,
                                               double boxHalfHeight) {
  int took = 0;
  if (step.velocityX != 0.0 && EndsInside(step, boxX, boxY, boxHalfWidth, boxHalfHeight)) {
    step.velocityX = 0.0;
    took |= kTookHorizontal;
  }
  if (step.velocityY != 0.0 && EndsInside(step, boxX, boxY, boxHalfWidth, boxHalfHeight)) {
    step.velocityY = 0.0;
    took |= kTookVertical;
  }
  return took;
}

bool Stopped(const Step& step) { return step.velocityX == 0.0 && step.velocityY == 0.0; }

// What stopped a trooper's last step: the box that took away its horizontal part and the one that
// took away its vertical part (often the same). In a crowd a trooper is held by the same neighbour
// frame after frame, and trying those two first spares the search of the boxes around it.
struct Blocker {
  enum Kind { None, Heroine, Wall, Enemy };
  Kind kind = None;
  int slot = 0;
};
struct LastBlockers {
  Blocker horizontal;
  Blocker vertical;
};
LastBlockers lastBlockers[kEnemyCapacity];

struct Box {
  double x = 0.0;
  double y = 0.0;
  double halfWidth = 0.0;
  double halfHeight = 0.0;
};

// The remembered box, if it is still there to be met: a live wall, or a live enemy other than the
// trooper. The heroine is always met. Inlined, like SurelyEndsInside: a trooper held in a crowd
// asks two or three times a frame, and the call cost as much as the answer.
[[gnu::always_inline]] inline bool RememberedBox(int slot, const Blocker& blocker, Box& box) {
  switch (blocker.kind) {
    case Blocker::Heroine:
      box = Box{player.x, player.y, player.bodyHalfWidth, player.bodyHalfHeight};
      return true;
    case Blocker::Wall:
      if (WallActive()[blocker.slot] != 1) return false;
      box = Box{walls.centerX[blocker.slot], walls.centerY[blocker.slot], walls.halfWidth[blocker.slot],
                walls.halfHeight[blocker.slot]};
      return true;
    case Blocker::Enemy:
      if (blocker.slot == slot || EnemyActive()[blocker.slot] != 1) return false;
      box = Box{enemies.x[blocker.slot], enemies.y[blocker.slot], enemies.hitHalfWidth[blocker.slot],
                enemies.hitHalfHeight[blocker.slot]};
      return true;
    case Blocker::None: break;
  }
  return false;
}

// Inlined into the test of the last blockers: a held trooper makes it once or twice a frame.
[[gnu::always_inline]] inline void BlockAgainstRemembered(Step& step, int slot, const Blocker& blocker) {
  Box box;
  if (RememberedBox(slot, blocker, box)) BlockAgainst(step, box.x, box.y, box.halfWidth, box.halfHeight);
}

// Whether the boxes that stopped the last step stop this one too. When they do, the whole pass
// would stop it as well: a part of the step is only ever taken away, the horizontal one always
// first, so more boxes met, in the same order around these two, can only stop it sooner. Every box
// that stops a step touches the area the step sweeps, so the whole pass would meet these two.
bool StoppedByLastBlockers(int slot, Step step) {
  const LastBlockers& last = lastBlockers[slot];
  BlockAgainstRemembered(step, slot, last.horizontal);
  if (last.vertical.kind != last.horizontal.kind || last.vertical.slot != last.horizontal.slot) {
    BlockAgainstRemembered(step, slot, last.vertical);
  }
  return Stopped(step);
}

// Blocks the step against one box of the whole pass, noting the box that takes a part away.
// Inlined: a trooper walking through a crowd tries several boxes a frame.
[[gnu::always_inline]] inline void BlockAgainstNoting(Step& step, LastBlockers& noted, Blocker blocker, double boxX,
                                                      double boxY, double boxHalfWidth, double boxHalfHeight) {
  const int took = BlockAgainst(step, boxX, boxY, boxHalfWidth, boxHalfHeight);
  if ((took & kTookHorizontal) != 0) noted.horizontal = blocker;
  if ((took & kTookVertical) != 0) noted.vertical = blocker;
}

// The open ground each slot's trooper last walked in; a new trooper in the slot is tested against
// it like any box.
OpenGround openGround[kEnemyCapacity];

// The heroine, then every wall, then every other live enemy, each in slot order. Troopers do not
// walk through her: they stop at her body box and steer on when she moves. Only boxes that touch
// the area the whole step sweeps can stop it, so only those near it are tried.
void BlockStep(int slot) {
  Step step = {enemies.x[slot],         enemies.y[slot],         enemies.hitHalfWidth[slot],
               enemies.hitHalfHeight[slot], enemies.velocityX[slot], enemies.velocityY[slot]};
  if (StoppedByLastBlockers(slot, step)) {
    enemies.velocityX[slot] = 0.0;
    enemies.velocityY[slot] = 0.0;
    return;
  }
  LastBlockers noted;
  BlockAgainstNoting(step, noted, {Blocker::Heroine, 0}, player.x, player.y, player.bodyHalfWidth,
                     player.bodyHalfHeight);
  if (!Stopped(step)) {
    const double endX = step.x + step.velocityX;
    const double endY = step.y + step.velocityY;
    // A pixel of margin: the grid's cells are found from sums that may round the other way.
    const double reachX = step.halfWidth + 1.0;
    const double reachY = step.halfHeight + 1.0;
    const double left = std::min(step.x, endX) - reachX;
    const double right = std::max(step.x, endX) + reachX;
    const double top = std::min(step.y, endY) - reachY;
    const double bottom = std::max(step.y, endY) + reachY;

    // Out in the open, no block can stop the step.
    if (!BoxInOpenGround(openGround[slot], left, top, right, bottom)) {
      int near[kWallCapacity];
      const int wallCount = WallsNear(left, top, right, bottom, near);
      for (int index = 0; index < wallCount && !Stopped(step); ++index) {
        const int wall = near[index];
        BlockAgainstNoting(step, noted, {Blocker::Wall, wall}, walls.centerX[wall], walls.centerY[wall],
                           walls.halfWidth[wall], walls.halfHeight[wall]);
      }
      NoteOpenGroundAround(step.x, step.y, openGround[slot]);
    }
    if (!Stopped(step)) {
      ForEachEnemyNear(left, top, right, bottom, [&](int other) {
        if (other != slot) {
          BlockAgainstNoting(step, noted, {Blocker::Enemy, other}, enemies.x[other], enemies.y[other],
                             enemies.hitHalfWidth[other], enemies.hitHalfHeight[other]);
        }
        return !Stopped(step);
      });
    }
  }
  // A step that was not stopped has nothing worth trying first next time.
  lastBlockers[slot] = Stopped(step) ? noted : LastBlockers{};
  enemies.velocityX[slot] = step.velocityX;
  enemies.velocityY[slot] = step.velocityY;
}

// The last aim each slot worked out, with what it was worked out from. A trooper stopped in a
// crowd while she stands still aims the same way frame after frame, and the arc tangent, sine and
// cosine are a good part of a trooper's step. Compared bit for bit: atan2 tells +0 from -0.
struct Aim {
  std::uint64_t offsetXBits = 0;
  std::uint64_t offsetYBits = 0;
  std::uint64_t speedBits = 0;
  bool known = false;
  double velocityX = 0.0;
  double velocityY = 0.0;
  int facing = 0;
};
Aim lastAims[kEnemyCapacity];

// Room left for the rounding between a step worked out from the rough angle and the exact one:
// thousands of times the largest difference either can have.
constexpr double kStepRoom = 1e-9;
constexpr double kDegreesRoom = 1e-9;

// Whether the box surely holds a step ending at (endX, endY), whatever the rounding of the step.
[[gnu::always_inline]] inline bool SurelyEndsInside(int slot, const Blocker& blocker, double endX, double endY) {
  Box box;
  if (!RememberedBox(slot, blocker, box)) return false;
  return std::fabs(endX - box.x) < enemies.hitHalfWidth[slot] + box.halfWidth - kStepRoom &&
         std::fabs(endY - box.y) < enemies.hitHalfHeight[slot] + box.halfHeight - kStepRoom;
}

// The facing of the aim from the rough angle, unless the aim lies within its error of a whole
// degree.
bool RoughFacing(double offsetX, double offsetY, int& facing) {
  const double radians = RoughAngle(offsetY, offsetX);
  // Far enough from 0 that the exact angle has the same sign, so the same turn is added.
  if (std::fabs(radians) <= 2 * kRoughAngleError) return false;
  double degrees = radians * 180.0 / kAimPi;
  if (degrees < 0.0) degrees += 360.0;
  facing = static_cast<int>(degrees - kDegreesRoom);
  return facing == static_cast<int>(degrees + kDegreesRoom);
}

// A chasing trooper held by the boxes that stopped its last step goes nowhere wherever exactly it
// aims, so only its facing is needed, not the exact arc tangent, sine and cosine of its aim. Its
// last facing or the rough angle gives it unless the aim lies within their room of a whole degree's
// edge, and the
// step's direction, x and y over the distance, lies within far less than kStepRoom of the exact
// one. Held, as in StoppedByLastBlockers: the horizontal part surely ends inside the first box and
// the vertical part alone inside the second. Returns false to leave it to the exact aim.
bool HeldWhereverItAims(int slot, double offsetX, double offsetY, double speed) {
  const LastBlockers& last = lastBlockers[slot];
  if (last.horizontal.kind == Blocker::None || last.vertical.kind == Blocker::None) return false;
  if (offsetX == 0.0 || offsetY == 0.0 || !(speed > 0.0)) return false;
  // Most held troopers still face the degree they faced last frame; the rough angle finds the new
  // one when she has walked across an edge.
  int facing = enemies.facing[slot];
  if (!SurelyAimsWithinFacing(facing, offsetX, offsetY) && !RoughFacing(offsetX, offsetY, facing)) return false;

  // One division for both parts: the step differs from the exact one by a few roundings only.
  const double stepPerOffset = speed / std::sqrt(offsetX * offsetX + offsetY * offsetY);
  const double velocityX = offsetX * stepPerOffset;
  const double velocityY = offsetY * stepPerOffset;
  const double x = enemies.x[slot];
  const double y = enemies.y[slot];
  if (!SurelyEndsInside(slot, last.horizontal, x + velocityX, y + velocityY) ||
      !SurelyEndsInside(slot, last.vertical, x, y + velocityY)) {
    return false;
  }
  enemies.velocityX[slot] = 0.0;
  enemies.velocityY[slot] = 0.0;
  enemies.facing[slot] = facing;
  return true;
}

// Aims at her; returns true when the step is known to be held already, its velocity 0.
bool AimAtHeroine(int slot) {
  const double offsetX = player.x - enemies.x[slot];
  const double offsetY = player.y - enemies.y[slot];
  const double speed = enemies.speed[slot];
  Aim& aim = lastAims[slot];
  if (!aim.known || aim.offsetXBits != std::bit_cast<std::uint64_t>(offsetX) ||
      aim.offsetYBits != std::bit_cast<std::uint64_t>(offsetY) || aim.speedBits != std::bit_cast<std::uint64_t>(speed)) {
    if (HeldWhereverItAims(slot, offsetX, offsetY, speed)) return true;
    const double radians = std::atan2(offsetY, offsetX);
    double degrees = radians * 180.0 / kAimPi;
    if (degrees < 0.0) degrees += 360.0;
    aim = Aim{std::bit_cast<std::uint64_t>(offsetX), std::bit_cast<std::uint64_t>(offsetY),
              std::bit_cast<std::uint64_t>(speed), true, std::cos(radians) * speed, std::sin(radians) * speed,
              static_cast<int>(degrees)};
  }
  enemies.velocityX[slot] = aim.velocityX;
  enemies.velocityY[slot] = aim.velocityY;
  enemies.facing[slot] = aim.facing;
  return false;
}

void WalkAhead(int slot) {
  const HeadingStep heading = WholeDegreeHeading(enemies.facing[slot]);
  enemies.velocityX[slot] = heading.cosine * enemies.speed[slot];
  enemies.velocityY[slot] = heading.sine * enemies.speed[slot];
}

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

}  // namespace

void UpdateTrooper(int slot) {
  if (!EnemyInView(slot)) return;  // frozen: neither moves nor counts time

  const int state = enemies.state[slot];
  bool held = false;
  if (state == TrooperState::Chase) {
    held = AimAtHeroine(slot);
  } else if (state == TrooperState::Wander) {
    WalkAhead(slot);
  }
  if (!held) BlockStep(slot);
  // One held in place is still where the grid has it: it was entered when it last moved or was made.
  if (enemies.velocityX[slot] != 0.0 || enemies.velocityY[slot] != 0.0) {
    enemies.x[slot] += enemies.velocityX[slot];
    enemies.y[slot] += enemies.velocityY[slot];
    PlaceEnemyInGrid(slot);
  }

  if (enemies.timer[slot] == kTrooperVolleyTimer && state == TrooperState::Chase) FireVolley(slot);
  enemies.timer[slot] += 1;
  enemies.animCounter[slot] += 1;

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

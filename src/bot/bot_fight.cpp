// How the bot plays a stage. It knows the ground and the fixed objects (as a player who has learnt
// the map), but sees troopers and bullets only while they are on screen. Every frame it
//   1. refreshes its route when the map changed (a gate fell) or every so often,
//   2. picks a target: a generator near its way, else the next lock, else the core,
//   3. walks the route to a spot with a clear shot, then lines up and shoots with the facing held,
//   4. turns to troopers that come close, and weighs every step against the bullets on screen.
#include "bot/bot_fight.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <initializer_list>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "bot/bot_menus.h"
#include "bot/bot_state.h"
#include "bot/cheap_math.h"
#include "bot/close_frames.h"
#include "bot/slots_in_reach.h"
#include "bot/step_choice.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "input/input_state.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/player.h"

namespace {

constexpr double kPi = 3.14159265358979;
constexpr int kReplanFrames = 20;
constexpr double kAttackRange = 230.0;
constexpr double kTrooperAimRange = 190.0;
constexpr double kCrowdRange = 160.0;
static_assert(kCrowdRange <= kTrooperAimRange, "the crowd is counted among the troopers the aim looks at");
constexpr int kHiveDetourCells = 14;
constexpr int kSpawnerDetourCells = 4;
static_assert(kSpawnerDetourCells <= kHiveDetourCells, "the search settles every distance up to a hive's detour");
constexpr int kLowHitPoints = 30;
constexpr double kDodgeSeeRange = 120.0;
constexpr int kNoProgressFrames = 240;
constexpr double kShotHalfSpread = 10.0;

struct Move {
  int x = 0;  // -1, 0, 1
  int y = 0;
};

struct Vector {
  double x = 0.0;
  double y = 0.0;
};

double Length(Vector vector) { return std::hypot(vector.x, vector.y); }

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

bool OnScreen(double x, double y) {
  return std::fabs(x - view.cameraX) <= 336.0 && std::fabs(y - view.cameraY) <= 256.0;
}

// Whether everything within `reach` of the point on both axes is surely on screen: the point is
// at least that far, and a pixel more, inside each edge. The pixel is far more than the rounding
// of the differences, so OnScreen holds for any such place, whatever the rounding.
bool ScreenHoldsBoxAround(double x, double y, double reach) {
  return std::fabs(x - view.cameraX) + reach + 1.0 <= 336.0 && std::fabs(y - view.cameraY) + reach + 1.0 <= 256.0;
}

bool IsStructureType(int type) {
  return type == EnemyType::Hive || type == EnemyType::Spawner || type == EnemyType::KeyTower ||
         type == EnemyType::Gate || type == EnemyType::Core;
}

bool Alive(int slot) { return slot >= 0 && slot < kEnemyCapacity && view.enemyActive[slot] == 1; }

double WalkSpeed() { return heroineTable[ActiveHeroine()].walkSpeed; }

// --- Route ------------------------------------------------------------------------------------

// The cells beside the object: she can reach it from any of them.
RouteBox ApproachBox(int slot) {
  return RouteBox{CellOf(enemies.x[slot] - enemies.drawHalfWidth[slot] - 40.0, enemies.y[slot] - enemies.drawHalfHeight[slot] - 40.0),
                  CellOf(enemies.x[slot] + enemies.drawHalfWidth[slot] + 40.0, enemies.y[slot] + enemies.drawHalfHeight[slot] + 40.0)};
}

double StraightDistance(int slot) { return std::hypot(enemies.x[slot] - player.x, enemies.y[slot] - player.y); }

// What the bot sees of the enemies this frame: the camera, and the structures standing.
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

struct TargetChoice {
  int slot = -1;
  const char* goal = "explore";
};

// The last search for the cells beside the objects and what it found: from the same cell, on the
// same grid, to the same boxes, the answers are the same. Forgotten whenever the grid is made.
struct ApproachMemory {
  bool known = false;
  RouteCell start;
  int boxCount = 0;
  RouteBox boxes[kEnemyCapacity];
  int cells[kEnemyCapacity];
};

ApproachMemory approachMemory;

bool SameBoxes(const RouteBox* boxes, int count) {
  if (count != approachMemory.boxCount) return false;
  for (int index = 0; index < count; ++index) {
    const RouteBox& box = boxes[index];
    const RouteBox& known = approachMemory.boxes[index];
    if (box.low.x != known.low.x || box.low.y != known.low.y || box.high.x != known.high.x || box.high.y != known.high.y ||
        box.tier != known.tier) {
      return false;
    }
  }
  return true;
}

// The fewest steps from her cell to a cell of each box.
const int* ApproachCells(const RouteBox* boxes, int count) {
  const RouteCell start = CellOf(player.x, player.y);
  if (approachMemory.known && start.x == approachMemory.start.x && start.y == approachMemory.start.y &&
      SameBoxes(boxes, count)) {
    return approachMemory.cells;
  }
  NearestInBoxes(botGround.grid, start, boxes, count, approachMemory.cells, botGround.reachable, kHiveDetourCells);
  approachMemory.known = true;
  approachMemory.start = start;
  approachMemory.boxCount = count;
  std::copy(boxes, boxes + count, approachMemory.boxes);
  return approachMemory.cells;
}

// A hive close to the way first (they keep sending troopers), or a spawner right beside it, then
// the core, then the locks, then any generator. Only that much is searched for: every distance up
// to a hive's detour, and the nearest of the core, else of the locks, else of the generators;
// farther objects of a later kind may be left unreached.
TargetChoice ChooseTarget() {
  // The objects worth walking to, and the fewest steps from her to a cell beside each.
  static int candidates[kEnemyCapacity];
  static RouteBox boxes[kEnemyCapacity];
  int candidateCount = 0;
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed && slot < kEnemyCapacity; ++slot) {
    if (view.enemyActive[slot] != 1) continue;
    const int type = enemies.type[slot];
    if (type == EnemyType::Gate || type == EnemyType::Trooper) continue;
    if (type == EnemyType::Spawner && enemies.down[slot] == 1) continue;
    candidates[candidateCount] = slot;
    boxes[candidateCount] = ApproachBox(slot);
    boxes[candidateCount].tier = type == EnemyType::Core ? 0 : (type == EnemyType::KeyTower ? 1 : 2);
    candidateCount += 1;
  }
  const int* approachCells = ApproachCells(boxes, candidateCount);

  TargetChoice choice;
  int nearSpawner = -1, nearSpawnerCells = kUnreachable;
  int nearHive = -1, nearHiveCells = kUnreachable;
  int lock = -1, lockCells = kUnreachable;
  int core = -1, coreCells = kUnreachable;
  int anyGenerator = -1, anyGeneratorCells = kUnreachable;
  for (int candidate = 0; candidate < candidateCount; ++candidate) {
    const int slot = candidates[candidate];
    const int type = enemies.type[slot];
    const int cells = approachCells[candidate];
    if (cells >= kUnreachable) continue;
    if (type == EnemyType::Spawner && cells < nearSpawnerCells) nearSpawner = slot, nearSpawnerCells = cells;
    if (type == EnemyType::Hive && cells < nearHiveCells) nearHive = slot, nearHiveCells = cells;
    if (type == EnemyType::KeyTower && cells < lockCells) lock = slot, lockCells = cells;
    if (type == EnemyType::Core && cells < coreCells) core = slot, coreCells = cells;
    if ((type == EnemyType::Hive || type == EnemyType::Spawner) && cells < anyGeneratorCells) {
      anyGenerator = slot, anyGeneratorCells = cells;
    }
  }
  if (nearHive >= 0 && nearHiveCells <= kHiveDetourCells) return TargetChoice{nearHive, "hive near"};
  // A spawner right in the way is knocked down on the way past.
  if (nearSpawner >= 0 && nearSpawnerCells <= kSpawnerDetourCells && StraightDistance(nearSpawner) < 170.0) {
    return TargetChoice{nearSpawner, "spawner near"};
  }
  if (core >= 0) return TargetChoice{core, "to core"};
  if (lock >= 0) return TargetChoice{lock, "to lock"};
  if (anyGenerator >= 0) return TargetChoice{anyGenerator, "to generator"};
  return choice;
}

// A whole-degree heading's cosine and sine (a facing, a bullet's course), each worked out once by
// the very expression the bot always used.
struct Heading {
  double cosine = 0.0;
  double sine = 0.0;
};

constexpr int kKnownHeadings = 1440;  // whole degrees from -kKnownHeadings to kKnownHeadings

Heading ComputeHeading(int degrees) {
  const double angle = degrees * kPi / 180.0;
  return Heading{std::cos(angle), std::sin(angle)};
}

// Every known heading, worked out once as the program starts (a few thousand sines, far less
// than a stage's look-ups would spend asking whether each is known yet).
struct KnownHeadings {
  Heading headings[2 * kKnownHeadings + 1];
  KnownHeadings() {
    for (int degrees = -kKnownHeadings; degrees <= kKnownHeadings; ++degrees) {
      headings[degrees + kKnownHeadings] = ComputeHeading(degrees);
    }
  }
};

const KnownHeadings knownHeadings;

inline Heading HeadingOf(int degrees) {
  if (degrees < -kKnownHeadings || degrees > kKnownHeadings) return ComputeHeading(degrees);
  return knownHeadings.headings[degrees + kKnownHeadings];
}

struct Aim {
  bool has = false;
  int facing = 0;
  double lateral = 0.0;  // how far the target lies beside the line of fire
  double along = 0.0;    // how far ahead
};

// The one of the eight facings from (fromX, fromY) that passes closest to the point ahead; on a
// tie, the facing she already has.
Aim AimFrom(double fromX, double fromY, double x, double y) {
  Aim best;
  const double dx = x - fromX;
  const double dy = y - fromY;
  for (int facing = 0; facing < 360; facing += 45) {
    const Heading heading = HeadingOf(facing);
    const double along = dx * heading.cosine + dy * heading.sine;
    if (along <= 0.0) continue;
    const double lateral = -dx * heading.sine + dy * heading.cosine;
    if (!best.has || std::fabs(lateral) < std::fabs(best.lateral) ||
        (std::fabs(lateral) == std::fabs(best.lateral) && facing == player.facing)) {
      best.has = true;
      best.facing = facing;
      best.lateral = lateral;
      best.along = along;
    }
  }
  return best;
}

Aim AimAt(double x, double y) { return AimFrom(player.x, player.y, x, y); }

// A shot is a few pixels wide and shaken sideways as it leaves the gun: the line of fire must be
// clear a little to either side as well, or the volley goes into a corner.
bool WideLineOfFireClear(double fromX, double fromY, double toX, double toY, int targetSlot) {
  const double length = std::hypot(toX - fromX, toY - fromY);
  if (length < 1.0) return true;
  const double sideX = -(toY - fromY) / length * kShotHalfSpread;
  const double sideY = (toX - fromX) / length * kShotHalfSpread;
  for (const double side : {0.0, -1.0, 1.0}) {
    if (!LineOfFireClear(botGround.grid, fromX + sideX * side, fromY + sideY * side, toX + sideX * side,
                         toY + sideY * side, targetSlot)) {
      return false;
    }
  }
  return true;
}

// Whether one of the eight facings from the point passes within `tolerance` of the target.
bool OnALineOfFire(double fromX, double fromY, double toX, double toY, double tolerance) {
  const Aim aim = AimFrom(fromX, fromY, toX, toY);
  return aim.has && std::fabs(aim.lateral) <= tolerance;
}

// Cells from which a shot flies clear to the object, not too close and not too far. Shots fly
// only along the eight facings, so cells on one of those lines come first: from anywhere else she
// would have to step sideways to line up, which a corridor or a crowd may not allow.
void ComputeRouteToTarget(int slot) {
  static RouteCell spots[kRouteGridCells * 8];
  int spotCount = 0;
  const double reach = std::fmax(enemies.drawHalfWidth[slot], enemies.drawHalfHeight[slot]);
  const double nearest = reach + 40.0;
  const double farthest = reach + 150.0;
  const double lineTolerance = std::fmin(enemies.hitHalfWidth[slot], enemies.hitHalfHeight[slot]) * 0.5 + 4.0;
  const RouteCell low = CellOf(enemies.x[slot] - farthest, enemies.y[slot] - farthest);
  const RouteCell high = CellOf(enemies.x[slot] + farthest, enemies.y[slot] + farthest);
  for (const bool lined : {true, false}) {
    for (int x = low.x; x <= high.x && spotCount < kRouteGridCells * 8; ++x) {
      for (int y = low.y; y <= high.y && spotCount < kRouteGridCells * 8; ++y) {
        if (!CellWalkable(botGround.grid, x, y)) continue;
        const double distance = std::hypot(CellCentre(x) - enemies.x[slot], CellCentre(y) - enemies.y[slot]);
        if (distance < nearest || distance > farthest) continue;
        if (lined && !OnALineOfFire(CellCentre(x), CellCentre(y), enemies.x[slot], enemies.y[slot], lineTolerance)) {
          continue;
        }
        if (lined ? !WideLineOfFireClear(CellCentre(x), CellCentre(y), enemies.x[slot], enemies.y[slot], slot)
                  : !LineOfFireClear(botGround.grid, CellCentre(x), CellCentre(y), enemies.x[slot], enemies.y[slot], slot)) {
          continue;
        }
        spots[spotCount++] = RouteCell{x, y};
      }
    }
    if (spotCount > 0) break;
  }
  if (spotCount == 0) {
    // Nowhere with a clear shot: at least stand beside it.
    const RouteCell besideLow = CellOf(enemies.x[slot] - reach - 40.0, enemies.y[slot] - reach - 40.0);
    const RouteCell besideHigh = CellOf(enemies.x[slot] + reach + 40.0, enemies.y[slot] + reach + 40.0);
    for (int x = besideLow.x; x <= besideHigh.x; ++x) {
      for (int y = besideLow.y; y <= besideHigh.y; ++y) {
        if (CellWalkable(botGround.grid, x, y) && spotCount < kRouteGridCells * 8) spots[spotCount++] = RouteCell{x, y};
      }
    }
  }
  StartRouteField(botGround.grid, spots, spotCount, botGround.toTarget);
}

void RefreshPlan() {
  const int structures = view.standingStructures;
  const bool groundChanged = structures != bot.gridStructureCount || run.stage != bot.gridStage ||
                             run.stageClock < bot.lastStageClock;
  bot.lastStageClock = run.stageClock;
  if (groundChanged) {
    BuildRouteGrid(botGround.grid);
    approachMemory.known = false;
    ForgetRouteRegion(botGround.reachable);
    bot.gridStructureCount = structures;
    bot.gridStage = run.stage;
    bot.planAge = kReplanFrames;
  }
  const bool targetGone = bot.targetSlot >= 0 && (!Alive(bot.targetSlot) || enemies.type[bot.targetSlot] != bot.targetType ||
                                                  enemies.down[bot.targetSlot] == 1);
  bot.planAge += 1;
  if (bot.planAge < kReplanFrames && !targetGone) return;
  bot.planAge = 0;
  const TargetChoice choice = ChooseTarget();
  bot.targetGoal = choice.goal;
  if (choice.slot != bot.targetSlot || groundChanged || targetGone) {
    bot.targetSlot = choice.slot;
    bot.targetType = choice.slot >= 0 ? enemies.type[choice.slot] : 0;
    if (choice.slot >= 0) ComputeRouteToTarget(choice.slot);
  }
}

// The way along the route: toward the neighbouring cell closest to a firing spot.
Vector RouteStep() {
  const RouteCell here = CellOf(player.x, player.y);
  RouteField& distances = botGround.toTarget;
  int best = RouteFieldDistance(distances, here.x, here.y);
  RouteCell bestCell = here;
  constexpr int kSteps[8][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
  for (const auto& step : kSteps) {
    const int x = here.x + step[0];
    const int y = here.y + step[1];
    if (!CellWalkable(botGround.grid, x, y)) continue;
    if (step[0] != 0 && step[1] != 0 &&
        (!CellWalkable(botGround.grid, here.x + step[0], here.y) || !CellWalkable(botGround.grid, here.x, here.y + step[1]))) {
      continue;
    }
    const int distance = RouteFieldDistance(distances, x, y);
    if (distance < best) {
      best = distance;
      bestCell = RouteCell{x, y};
    }
  }
  return Vector{CellCentre(bestCell.x) - player.x, CellCentre(bestCell.y) - player.y};
}

// --- Aim --------------------------------------------------------------------------------------

// The nearest trooper in a clear line of fire; of two as near, the first in the list. Not every
// frame asks, so the troopers' distances are worked out here rather than while they are listed.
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

// Whether at least `least` troopers stand within the range: counting stops once they do.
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

Move MoveOfFacing(int facing) {
  const Heading heading = HeadingOf(facing);
  Move move;
  move.x = heading.cosine > 0.3 ? 1 : (heading.cosine < -0.3 ? -1 : 0);
  move.y = heading.sine > 0.3 ? 1 : (heading.sine < -0.3 ? -1 : 0);
  return move;
}

// --- Dodging ----------------------------------------------------------------------------------

bool BodyFits(double x, double y) {
  // The four corners of the 8 x 8 body, a little inside: two columns of cells and two rows.
  const RouteCell low = CellOf(x - 3.9, y - 3.9);
  const RouteCell high = CellOf(x + 3.9, y + 3.9);
  for (const int cellX : {low.x, high.x}) {
    for (const int cellY : {low.y, high.y}) {
      if (botGround.grid.walkBlocked[cellX][cellY] != 0 && botGround.grid.objectAt[cellX][cellY] < 0) return false;
    }
  }
  return true;
}

// Whether her body fits where a step would take her, by the step on each axis (+ 1): the walls
// and she stand still while the bot weighs its steps, so each place is looked at once a frame.
int bodyFitsKnown[3][3];  // 0: not looked at yet this frame, 1: fits, 2: does not
double bodyFitsSpeed = 0.0;

void ForgetBodyFits() {
  for (auto& row : bodyFitsKnown) {
    for (int& known : row) known = 0;
  }
}

bool BodyFitsAfter(int stepX, int stepY, double speed) {
  int& known = bodyFitsKnown[stepX + 1][stepY + 1];
  if (known == 0 || speed != bodyFitsSpeed) {
    if (speed != bodyFitsSpeed) ForgetBodyFits();
    bodyFitsSpeed = speed;
    known = BodyFits(player.x + stepX * speed, stepY == 0 ? player.y : player.y + stepY * speed) ? 1 : 2;
  }
  return known == 1;
}

// The step as the walls would let it happen: each blocked axis drops out.
Move PossibleMove(Move move, double speed) {
  Move result = move;
  if (result.x != 0 && !BodyFitsAfter(result.x, 0, speed)) result.x = 0;
  if (result.y != 0 && !BodyFitsAfter(result.x, result.y, speed)) result.y = 0;
  return result;
}

// A bullet close enough to matter this frame, with its step and, for each of her three ways to
// step on each axis, the frames in which it may come close on that axis (worked out the first
// time a move with that step is weighed, and only while the other axis leaves any frame close).
// Only frames close on both axes can change the danger of a move: in any other the gap is at
// least the widest that counts.
struct SeenBullet {
  double x = 0.0;
  double y = 0.0;
  double stepX = 0.0;
  double stepY = 0.0;
  FrameSet closeX[3];  // by her step on the axis, + 1; kFramesNotWorkedOut until worked out
  FrameSet closeY[3];
};

// No set of close frames holds frame 0, so this one stands for a set not worked out yet.
constexpr FrameSet kFramesNotWorkedOut = 1;
static_assert((kFramesNotWorkedOut & kEveryFrame) == 0, "no set of close frames is taken for one not worked out");

// Found once per frame, in slot order: the bullets, the heroine and her speed stand still while
// the bot weighs its steps.
SeenBullet seenBullets[kEnemyBulletCapacity];
int seenBulletCount = 0;
double seenSpeed = 0.0;
bool dangerKnown[9] = {};  // by move: (x + 1) * 3 + (y + 1)
double dangerOfMove[9] = {};

// Whether a bullet `offset + drift * frame` away from her on one axis stays at least the margin
// away in every frame looked ahead, whichever way she steps on that axis: her step takes her at
// most `speed` closer each frame from the second on. That distance less her reach falls and then
// rises with the frame, so it is least at the first or last frame or where the bullet passes her.
inline bool AxisStaysClear(double offset, double drift, double speed) {
  const auto apart = [&](double frame) { return std::fabs(offset + drift * frame) - speed * (frame - 1.0); };
  if (!(apart(1.0) >= kBulletMargin) || !(apart(kDodgeLookAhead) >= kBulletMargin)) return false;
  const double passing = -offset / drift;
  return !(passing > 1.0 && passing < kDodgeLookAhead) || apart(passing) >= kBulletMargin;
}

void LookAtBullets(double speed) {
  seenBulletCount = 0;
  seenSpeed = speed;
  for (bool& known : dangerKnown) known = false;
  // Read once: the bullets written down below could otherwise be taken for changes to them.
  const double heroineX = player.x;
  const double heroineY = player.y;
  const double startX = heroineX + bot.lastMoveX * speed;
  const double startY = heroineY + bot.lastMoveY * speed;
  const int* active = EnemyBulletActive();
  const int highestUsed = poolCounters[PoolKind::EnemyBullet].highestUsed;
  const bool screenHoldsSight = ScreenHoldsBoxAround(heroineX, heroineY, kDodgeSeeRange);
  // A bullet near her: on screen, and not far on one axis all the time.
  const auto look = [&](int slot) {
    const double bulletX = enemyBullets.x[slot];
    const double bulletY = enemyBullets.y[slot];
    if (!screenHoldsSight && !OnScreen(bulletX, bulletY)) return;
    const Heading heading = HeadingOf(enemyBullets.moveAngle[slot]);
    SeenBullet& bullet = seenBullets[seenBulletCount];
    bullet.x = bulletX;
    bullet.y = bulletY;
    bullet.stepX = heading.cosine * enemyBullets.speed[slot];
    bullet.stepY = heading.sine * enemyBullets.speed[slot];
    // Far on one axis all the time, whatever she does: it adds no danger.
    if (AxisStaysClear(bullet.x - startX, bullet.stepX, speed) || AxisStaysClear(bullet.y - startY, bullet.stepY, speed)) {
      return;
    }
    for (int step = 0; step < 3; ++step) bullet.closeX[step] = bullet.closeY[step] = kFramesNotWorkedOut;
    seenBulletCount += 1;
  };
  // The cheap tests first, on all the bullets at once, in slot order. A bullet that is not a
  // number is turned away there, as the screen would.
  ForSlotsWithinReach(enemyBullets.x, enemyBullets.y, active, highestUsed + 1, heroineX, heroineY, kDodgeSeeRange, look);
}

double DangerOfMove(Move move) {
  const double speed = seenSpeed;
  // Her place in a frame is worked out as it always was, start + step * (frame - 1): only the
  // parts that stay the same are taken out of the loop.
  const double startX = player.x + bot.lastMoveX * speed;
  const double startY = player.y + bot.lastMoveY * speed;
  const double stepX = move.x * speed;
  const double stepY = move.y * speed;
  double danger = 0.0;
  for (int index = 0; index < seenBulletCount; ++index) {
    SeenBullet& bullet = seenBullets[index];
    // The close frames on each axis, unless known. Her own step of the last frame lands first;
    // this frame's choice from the next one on. Far on one axis, the other does not matter.
    FrameSet closeX = bullet.closeX[move.x + 1];
    if (closeX == kFramesNotWorkedOut) {
      closeX = bullet.closeX[move.x + 1] = CloseFrames(bullet.x - startX + move.x * speed, bullet.stepX - move.x * speed);
    }
    if (closeX == 0) continue;
    FrameSet closeY = bullet.closeY[move.y + 1];
    if (closeY == kFramesNotWorkedOut) {
      closeY = bullet.closeY[move.y + 1] = CloseFrames(bullet.y - startY + move.y * speed, bullet.stepY - move.y * speed);
    }
    // In any other frame the gap is at least the widest that counts.
    const FrameSet close = closeX & closeY;
    if (close == 0) continue;
    const int first = FirstFrame(close);
    const int last = LastFrame(close);
    double closest = 1e9;
    // The frame and the one before it as numbers: whole numbers this small count exactly.
    double frameNumber = first;
    for (int frame = first; frame <= last; ++frame, frameNumber += 1.0) {
      const double heroineX = startX + stepX * (frameNumber - 1.0);
      const double heroineY = startY + stepY * (frameNumber - 1.0);
      const double gap = Larger(std::fabs(bullet.x + bullet.stepX * frameNumber - heroineX),
                                std::fabs(bullet.y + bullet.stepY * frameNumber - heroineY));
      if (gap < 6.5) {
        danger += 3000.0 / (frame + 2);
        closest = 0.0;
        break;
      }
      // Never a NaN here: a gap that is one leaves it as it was, as std::fmin would.
      if (gap < closest) closest = gap;
    }
    if (closest > 0.0 && closest < 10.0) danger += (10.0 - closest) * 3.0;
  }
  return danger;
}

// How dangerous it is to walk this way for the next frames, given the bullets seen this frame:
// a sum of shares above zero, so never below zero. Each of the nine moves is weighed at most once
// a frame.
double Danger(Move move) {
  const int index = (move.x + 1) * 3 + (move.y + 1);
  if (!dangerKnown[index]) {
    dangerOfMove[index] = DangerOfMove(move);
    dangerKnown[index] = true;
  }
  return dangerOfMove[index];
}

struct StepChoice {
  Move move;
  double danger = 0.0;
};

// Of the nine ways to step (standing still included), the one that best follows the wish while
// keeping clear of bullets: the least cost, and of equal costs the first in the order x, then y,
// from -1 to 1.
StepChoice ChooseStep(Vector wish, double speed) {
  const double wishLength = Length(wish);
  Move wanted[kMostStepWays];
  Move possible[kMostStepWays];
  StepPenalty penalties[kMostStepWays];
  int way = 0;
  for (int x = -1; x <= 1; ++x) {
    for (int y = -1; y <= 1; ++y, ++way) {
      wanted[way] = Move{x, y};
      possible[way] = PossibleMove(wanted[way], speed);
      StepPenalty& penalty = penalties[way];
      penalty.blocked = possible[way].x != x || possible[way].y != y;
      if (wishLength > 0.5) {
        const double moveLength = std::hypot(x, y);
        const double followX = moveLength > 0 ? x / moveLength : 0.0;
        const double followY = moveLength > 0 ? y / moveLength : 0.0;
        const double offX = followX - wish.x / wishLength;
        const double offY = followY - wish.y / wishLength;
        penalty.addsFollow = true;
        penalty.follow = 30.0 * (offX * offX + offY * offY);
      } else if (x != 0 || y != 0) {
        penalty.addsFollow = true;
        penalty.follow = 8.0;
      }
    }
  }
  StepChoice best;
  const int chosen = CheapestStep(penalties, way, [&](int index) { return Danger(possible[index]); }, best.danger);
  if (chosen >= 0) best.move = wanted[chosen];
  return best;
}

// --- The party --------------------------------------------------------------------------------

bool LeadShouldPass() {
  const int leaderHitPoints = heroineTable[ActiveHeroine()].hitPoints;
  if (leaderHitPoints > kLowHitPoints) return false;
  for (int entry = 0; entry < 3; ++entry) {
    if (entry == run.leaderSlot - 1) continue;
    if (heroineTable[run.partyOrder[entry]].hitPoints >= leaderHitPoints + 30) return true;
  }
  return false;
}

void HoldMove(BotKeys& keys, Move move) {
  if (move.x > 0) HoldKey(keys, KeyCode::Right);
  if (move.x < 0) HoldKey(keys, KeyCode::Left);
  if (move.y > 0) HoldKey(keys, KeyCode::Down);
  if (move.y < 0) HoldKey(keys, KeyCode::Up);
}

}  // namespace

void DecideStagePlay(BotKeys& keys) {
  if (bot.promptSeen) {
    bot.promptSeen = false;
    bot.continuesTaken += 1;
  }
  if (run.clearCountdown > 0) {
    bot.goal = "cleared";
    return;
  }
  if (run.knockoutDelay > 0 || heroineTable[ActiveHeroine()].hitPoints <= 0) {
    bot.goal = "knocked out";
    bot.lastMoveX = bot.lastMoveY = 0;
    return;
  }
  LookAtEnemies();
  ForgetBodyFits();
  RefreshPlan();
  const double speed = WalkSpeed();
  bot.framesSincePause += 1;
  LookAtBullets(speed);

  // The party first: a low leader hands over, a worn-out order is changed in the pause menu. The
  // bullets are weighed only when the menu is wanted: both tests only read, so either may go first.
  const auto bulletsClose = [] { return Danger(Move{0, 0}) > 0.0; };
  if (LeadShouldPass() && !HoldsKey(bot.previousKeys, KeyCode::A)) {
    HoldKey(keys, KeyCode::A);
  }
  if (OrderChangeHelps() && !bulletsClose()) {
    bot.goal = "change order";
    bot.wantsOrderChange = true;
    bot.framesSincePause = 0;
    TapKey(keys, bot.previousKeys, KeyCode::Space);
    return;
  }
  // Now and then a look at the pause menu, when nothing is flying.
  if (bot.framesSincePause > 2400 && !bulletsClose() && BotRandomBelow(bot.random, 1200) == 0) {
    bot.goal = "pause";
    bot.wantsPauseLook = true;
    bot.framesSincePause = 0;
    TapKey(keys, bot.previousKeys, KeyCode::Space);
    return;
  }

  // Where to walk.
  Vector wish;
  const char* goal = bot.targetGoal;
  Aim aim;
  bool attacking = false;
  const int target = bot.targetSlot;
  if (target >= 0 && Alive(target)) {
    constexpr DistanceLimit kAttackLimit = LimitOf(kAttackRange);
    // The line of fire only matters within range.
    if (HypotBelow(enemies.x[target] - player.x, enemies.y[target] - player.y, kAttackLimit) &&
        WideLineOfFireClear(player.x, player.y, enemies.x[target], enemies.y[target], target)) {
      attacking = true;
      aim = AimAt(enemies.x[target], enemies.y[target]);
      goal = enemies.type[target] == EnemyType::Core       ? "shoot core"
             : enemies.type[target] == EnemyType::KeyTower ? "shoot lock"
             : enemies.type[target] == EnemyType::Hive     ? "shoot hive"
                                                           : "shoot spawner";
      // Line up: step sideways until the target sits on the line of fire, keep a fair distance.
      const double tolerance = std::fmin(enemies.hitHalfWidth[target], enemies.hitHalfHeight[target]) * 0.5;
      const Heading heading = HeadingOf(aim.facing);
      const Vector ahead{heading.cosine, heading.sine};
      const Vector side{-heading.sine, heading.cosine};
      if (std::fabs(aim.lateral) > tolerance) {
        const double sign = aim.lateral > 0 ? 1.0 : -1.0;
        wish.x += side.x * sign;
        wish.y += side.y * sign;
      }
      const double reach = std::fmax(enemies.drawHalfWidth[target], enemies.drawHalfHeight[target]);
      if (aim.along < reach + 30.0) {
        wish.x -= ahead.x * 0.7;
        wish.y -= ahead.y * 0.7;
      } else if (aim.along > reach + 170.0) {
        wish.x += ahead.x * 0.7;
        wish.y += ahead.y * 0.7;
      }
    } else {
      wish = RouteStep();
    }
  } else {
    goal = "explore";
  }

  // On the way, troopers in front are shot; at a structure, only the structure.
  const int threat = attacking ? -1 : NearestThreat();
  if (threat >= 0) {
    const Aim trooperAim = AimAt(enemies.x[threat], enemies.y[threat]);
    // Closer than where the shots start, a trooper cannot be hit.
    if (trooperAim.has && trooperAim.along > 20.0) {
      aim = trooperAim;
      goal = "shoot trooper";
    }
  }

  // Stuck against something the grid did not foresee: wander a little.
  if (bot.wanderFrames > 0) {
    bot.wanderFrames -= 1;
    const Move wander = MoveOfFacing(bot.wanderDirection * 45);
    wish = Vector{static_cast<double>(wander.x), static_cast<double>(wander.y)};
    goal = "unstick";
  } else if (!attacking && Length(wish) > 0.5) {
    const bool still = std::fabs(player.x - bot.lastX) + std::fabs(player.y - bot.lastY) < 0.01;
    bot.stuckFrames = still ? bot.stuckFrames + 1 : 0;
    // Walking to and fro between the same cells gets her nowhere either.
    const RouteCell here = CellOf(player.x, player.y);
    const int distanceLeft = RouteFieldDistance(botGround.toTarget, here.x, here.y);
    if (distanceLeft < bot.closestApproach || target != bot.approachTarget) {
      bot.closestApproach = distanceLeft;
      bot.approachTarget = target;
      bot.framesWithoutProgress = 0;
    } else {
      bot.framesWithoutProgress += 1;
    }
    const bool noProgress = bot.framesWithoutProgress >= kNoProgressFrames;
    if (bot.stuckFrames >= 40 || noProgress) {
      bot.stuckFrames = 0;
      bot.framesWithoutProgress = 0;
      bot.closestApproach = kUnreachable;
      bot.wanderFrames = noProgress ? 45 : 20;
      bot.wanderDirection = BotRandomBelow(bot.random, 8);
    }
  } else {
    bot.stuckFrames = 0;
  }
  bot.lastX = player.x;
  bot.lastY = player.y;

  // Turning takes a step toward the new facing with the lock let go; only when that step is safe.
  StepChoice step = ChooseStep(wish, speed);
  bool holdLock = false;
  if (aim.has) {
    if (player.facing == aim.facing) {
      bot.turnFrames = 0;
      holdLock = true;
    } else if (bot.turnFrames < 4) {
      const Move turn = MoveOfFacing(aim.facing);
      const double turnDanger = Danger(PossibleMove(turn, speed));
      if (turnDanger <= step.danger + 1.0) {
        step.move = turn;
        step.danger = turnDanger;
        bot.turnFrames += 1;
        goal = "turn";
      } else {
        holdLock = true;
      }
    } else {
      // The turn does not take (a wall in that direction): give it a rest.
      bot.turnFrames = bot.turnFrames >= 30 ? 0 : bot.turnFrames + 1;
      holdLock = true;
    }
  }
  if (step.danger >= 100.0) goal = "dodge";
  if (holdLock) HoldKey(keys, KeyCode::X);
  HoldMove(keys, step.move);
  bot.lastMoveX = step.move.x;
  bot.lastMoveY = step.move.y;

  // Fire all the time; the special into a crowd or at a structure in the sights.
  HoldKey(keys, KeyCode::Z);
  const bool structureInSights = attacking && enemies.type[target] != EnemyType::Spawner && aim.has &&
                                 player.facing == aim.facing && std::fabs(aim.lateral) < 24.0;
  // The gauge is spent in one burst once it is well filled, not dribbled away as it refills.
  const int cost = heroineTable[ActiveHeroine()].specialCost;
  if (run.specialGauge >= 600) bot.specialBurst = true;
  if (run.specialGauge < cost) bot.specialBurst = false;
  // The crowd is counted only when it decides.
  if (bot.specialBurst && (structureInSights || TroopersWithin(kCrowdRange, 5))) HoldKey(keys, KeyCode::C);
  bot.goal = goal;
}

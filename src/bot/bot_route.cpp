#include "bot/bot_route.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "bot/bot_aim.h"
#include "bot/bot_knowledge.h"
#include "bot/bot_sight.h"
#include "bot/bot_state.h"
#include "combat/enemy.h"
#include "player/player.h"

namespace {

constexpr int kReplanFrames = 20;
constexpr int kHiveDetourCells = 14;
constexpr int kSpawnerDetourCells = 4;
static_assert(kSpawnerDetourCells <= kHiveDetourCells, "the search settles every distance up to a hive's detour");

// The cells beside the object: she can reach it from any of them.
RouteBox ApproachBox(int slot) {
  return RouteBox{CellOf(enemies.x[slot] - enemies.drawHalfWidth[slot] - 40.0, enemies.y[slot] - enemies.drawHalfHeight[slot] - 40.0),
                  CellOf(enemies.x[slot] + enemies.drawHalfWidth[slot] + 40.0, enemies.y[slot] + enemies.drawHalfHeight[slot] + 40.0)};
}

double StraightDistance(int slot) { return std::hypot(enemies.x[slot] - player.x, enemies.y[slot] - player.y); }

struct TargetChoice {
  int slot = -1;
  const char* goal = "explore";
};

// A hive close to the way first (they keep sending troopers), or a spawner right beside it, then
// the core, then the locks, then any generator. Only that much is searched for: every distance up
// to a hive's detour, and the nearest of the core, else of the locks, else of the generators;
// farther objects of a later kind may be left unreached.
TargetChoice ChooseTarget() {
  // The objects worth walking to, and the fewest steps from her to a cell beside each.
  static int candidates[kEnemyCapacity];
  static RouteBox boxes[kEnemyCapacity];
  int candidateCount = 0;
  const int slotsEnd = KnownEnemySlotsEnd();
  for (int slot = 0; slot < slotsEnd; ++slot) {
    if (!KnownStanding(slot)) continue;
    const int type = KnownType(slot);
    if (type == EnemyType::Gate || type == EnemyType::Trooper) continue;
    if (type == EnemyType::Spawner && KnownDown(slot)) continue;
    candidates[candidateCount] = slot;
    boxes[candidateCount] = ApproachBox(slot);
    boxes[candidateCount].tier = type == EnemyType::Core ? 0 : (type == EnemyType::KeyTower ? 1 : 2);
    candidateCount += 1;
  }
  const int* approachCells = RememberedNearestInBoxes(botGround.approaches, botGround.grid, CellOf(player.x, player.y), boxes,
                                                      candidateCount, botGround.reachable, kHiveDetourCells);

  TargetChoice choice;
  int nearSpawner = -1, nearSpawnerCells = kUnreachable;
  int nearHive = -1, nearHiveCells = kUnreachable;
  int lock = -1, lockCells = kUnreachable;
  int core = -1, coreCells = kUnreachable;
  int anyGenerator = -1, anyGeneratorCells = kUnreachable;
  for (int candidate = 0; candidate < candidateCount; ++candidate) {
    const int slot = candidates[candidate];
    const int type = KnownType(slot);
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

}  // namespace

void RefreshPlan() {
  const int structures = KnownStandingStructures();
  const bool groundChanged = structures != bot.gridStructureCount || run.stage != bot.gridStage ||
                             run.stageClock < bot.lastStageClock;
  bot.lastStageClock = run.stageClock;
  if (groundChanged) {
    if (bot.profile == BotProfile::Human) {
      BuildRouteGrid(botGround.grid, KnownStanding, KnownDown);
    } else {
      BuildRouteGrid(botGround.grid);
    }
    ForgetBoxSearch(botGround.approaches);
    ForgetRouteRegion(botGround.reachable);
    bot.gridStructureCount = structures;
    bot.gridStage = run.stage;
    bot.planAge = kReplanFrames;
  }
  const bool targetGone = bot.targetSlot >= 0 && (!KnownStanding(bot.targetSlot) || KnownType(bot.targetSlot) != bot.targetType ||
                                                  KnownDown(bot.targetSlot));
  bot.planAge += 1;
  if (bot.planAge < kReplanFrames && !targetGone) return;
  bot.planAge = 0;
  const TargetChoice choice = ChooseTarget();
  bot.targetGoal = choice.goal;
  if (choice.slot != bot.targetSlot || groundChanged || targetGone) {
    bot.targetSlot = choice.slot;
    bot.targetType = choice.slot >= 0 ? KnownType(choice.slot) : 0;
    if (choice.slot >= 0) ComputeRouteToTarget(choice.slot);
  }
}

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

int RouteStepsLeft() {
  const RouteCell here = CellOf(player.x, player.y);
  return RouteFieldDistance(botGround.toTarget, here.x, here.y);
}

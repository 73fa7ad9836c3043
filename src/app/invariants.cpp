#include "app/invariants.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/frame_trace.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "platform/run_options.h"
#include "player/heroine_table.h"
#include "player/player.h"
#include "player/roster.h"

namespace {

#ifdef FULGORAMA_CHECK_INVARIANTS
bool checksEnabled = true;
#else
bool checksEnabled = false;
#endif

constexpr int kFullGauge = 1000;
// The camera follows once she is 120 px beside it or 80 px above or below; it compares with its
// own position cut to whole pixels, so she can stand up to one pixel beyond.
constexpr double kDeadZoneHalfWidth = 121.0;
constexpr double kDeadZoneHalfHeight = 81.0;

// A held Special takes the cost whenever the gauge is 1 or more, so it can go that far below 1.
constexpr int LowestGauge() {
  int largestCost = 0;
  for (const RosterRow& row : kRoster) largestCost = row.specialCost > largestCost ? row.specialCost : largestCost;
  return 1 - largestCost;
}

std::string PoolProblem(int kind) {
  const int* active = PoolActive(kind);
  if (active == nullptr) return "";
  int live = 0;
  int highest = 0;
  for (int slot = 0; slot < kPoolCapacity[kind]; ++slot) {
    if (active[slot] != 0 && active[slot] != 1) {
      return "pool " + std::to_string(kind) + " slot " + std::to_string(slot) + " has active " +
             std::to_string(active[slot]);
    }
    if (active[slot] == 1) {
      live += 1;
      highest = slot;
    }
  }
  const PoolCounters& counters = poolCounters[kind];
  if (counters.activeCount != live) {
    return "pool " + std::to_string(kind) + " activeCount " + std::to_string(counters.activeCount) + " but " +
           std::to_string(live) + " live slots";
  }
  if (counters.highestUsed != highest) {
    return "pool " + std::to_string(kind) + " highestUsed " + std::to_string(counters.highestUsed) +
           " but the highest live slot is " + std::to_string(highest);
  }
  return "";
}

std::string PartyProblem() {
  for (int heroine = 0; heroine <= kHeroineCount; ++heroine) {
    const int hitPoints = heroineTable[heroine].hitPoints;
    if (hitPoints < 0 || hitPoints > 100 || (heroine == 0 && hitPoints != 0)) {
      return "heroine " + std::to_string(heroine) + " has " + std::to_string(hitPoints) + " hit points";
    }
  }
  if (run.specialGauge < LowestGauge() || run.specialGauge > kFullGauge) {
    return "special gauge " + std::to_string(run.specialGauge);
  }
  // After a knock-out with fewer than three standing the order may hold empty entries, but never
  // a heroine twice, and the leader's entry is never empty.
  const std::string order = std::to_string(run.partyOrder[0]) + "," + std::to_string(run.partyOrder[1]) + "," +
                            std::to_string(run.partyOrder[2]);
  for (int entry = 0; entry < 3; ++entry) {
    const int heroine = run.partyOrder[entry];
    if (heroine < 0 || heroine > kHeroineCount) return "party order " + order;
    for (int other = 0; other < entry; ++other) {
      if (heroine != 0 && run.partyOrder[other] == heroine) return "party order " + order + " holds a heroine twice";
    }
  }
  if (run.leaderSlot < 1 || run.leaderSlot > 3 || run.partyOrder[run.leaderSlot - 1] == 0) {
    return "leader slot " + std::to_string(run.leaderSlot) + " of party order " + order;
  }
  return "";
}

std::string CameraProblem() {
  if (std::fabs(player.x - run.cameraX) > kDeadZoneHalfWidth || std::fabs(player.y - run.cameraY) > kDeadZoneHalfHeight) {
    char text[160];
    std::snprintf(text, sizeof text, "camera (%.2f, %.2f) too far from the heroine at (%.2f, %.2f)", run.cameraX,
                  run.cameraY, player.x, player.y);
    return text;
  }
  return "";
}

}  // namespace

std::string FindBrokenInvariant() {
  for (int kind = 0; kind < PoolKind::Count; ++kind) {
    std::string problem = PoolProblem(kind);
    if (!problem.empty()) return problem;
  }
  // Party and camera hold from the start of the first stage on.
  if (currentScreen != Screen::Stage) return "";
  std::string problem = PartyProblem();
  if (problem.empty()) problem = CameraProblem();
  return problem;
}

void SetInvariantChecks(bool enabled) { checksEnabled = enabled; }

void CheckInvariantsAfterFrame() {
  if (!checksEnabled) return;
  const std::string problem = FindBrokenInvariant();
  if (problem.empty()) return;
  std::fprintf(stderr, "fulgorama: broken invariant at frame %d: %s\n", PresentedFrameCount(), problem.c_str());
  CloseFrameTrace();
  // At once: the trace is whole, and nothing else of a run that broke its rules is worth tidying
  // (a leak check at exit would only list the libraries' state of a run stopped mid-way).
  std::_Exit(3);
}

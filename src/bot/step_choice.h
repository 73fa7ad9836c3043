// Choosing among the bot's ways to step: the least cost, of equal costs the first, with as few
// dangers weighed against the bullets as that allows.
#pragma once

#include <cmath>

constexpr int kMostStepWays = 9;

// What is added to a way's danger for the walls and for the wish.
struct StepPenalty {
  bool blocked = false;     // the walls change the step: 40 more
  bool addsFollow = false;  // how far it strays from the wish is added
  double follow = 0.0;
};

// A way's cost with the given danger; the same sums in the same order as the bot always used.
inline double StepCost(double danger, const StepPenalty& penalty) {
  double cost = danger;
  if (penalty.blocked) cost += 40.0;
  if (penalty.addsFollow) cost += penalty.follow;
  return cost;
}

// Of `count` ways (at most kMostStepWays), in the order they are listed in, the first of those
// whose cost StepCost(dangerOf(way), penalty) is least, if that is below 1e18; else -1. Its
// danger goes into `chosenDanger`.
//
// A danger is never below zero, and adding more to a sum never rounds it below adding less, so a
// way's cost is at least its cost with no danger. The ways are weighed from the least such cost
// up, and one that could at best tie with the best so far and lose the tie, or not even that, is
// never weighed: `dangerOf` is asked only about ways that might win. A cost that is not a number
// never wins.
template <typename DangerOf>
int CheapestStep(const StepPenalty* penalties, int count, DangerOf dangerOf, double& chosenDanger) {
  int ways[kMostStepWays];
  int listed = 0;
  for (int way = 0; way < count && way < kMostStepWays; ++way) {
    const double lowest = StepCost(0.0, penalties[way]);
    if (std::isnan(lowest)) continue;  // (it would also spoil the order of the rest)
    // Into its place among the cheapest first; of equal ones the earlier stays first.
    int place = listed++;
    while (place > 0 && StepCost(0.0, penalties[ways[place - 1]]) > lowest) {
      ways[place] = ways[place - 1];
      place -= 1;
    }
    ways[place] = way;
  }
  int best = -1;  // none yet: every way comes after it, so nothing ties with the cost to beat at first
  double bestCost = 1e18;
  for (int index = 0; index < listed; ++index) {
    const int way = ways[index];
    const double lowest = StepCost(0.0, penalties[way]);
    if (lowest > bestCost) break;  // and so are all that come after it
    if (lowest == bestCost && way > best) continue;
    const double danger = dangerOf(way);
    const double cost = StepCost(danger, penalties[way]);
    if (cost < bestCost || (cost == bestCost && way < best)) {
      best = way;
      bestCost = cost;
      chosenDanger = danger;
    }
  }
  return best;
}

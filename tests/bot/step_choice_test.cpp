// The choice of a way to step against weighing every way in order: ties in cost, ties in cost
// without danger, ways the walls block, costs that are not numbers or not below the bound, and
// dangers of every size; and no danger asked for of a way that could not win.
#include "bot/step_choice.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

struct Weighed {
  int way = -1;
  double danger = 0.0;
};

// Every way weighed, in order; the first of the least costs below 1e18 wins.
Weighed WeighEveryWay(const StepPenalty* penalties, int count, const double* dangers) {
  Weighed best;
  double bestCost = 1e18;
  for (int way = 0; way < count; ++way) {
    const double cost = StepCost(dangers[way], penalties[way]);
    if (cost < bestCost) {
      bestCost = cost;
      best.way = way;
      best.danger = dangers[way];
    }
  }
  return best;
}

struct Outcome {
  Weighed chosen;
  std::vector<int> asked;  // the ways whose danger was asked for
};

Outcome Cheapest(const StepPenalty* penalties, int count, const double* dangers) {
  Outcome outcome;
  outcome.chosen.way = CheapestStep(penalties, count, [&](int way) {
    outcome.asked.push_back(way);
    return dangers[way];
  }, outcome.chosen.danger);
  if (outcome.chosen.way < 0) outcome.chosen.danger = 0.0;
  return outcome;
}

StepPenalty Follow(double follow, bool blocked = false) { return StepPenalty{blocked, true, follow}; }

TEST(StepChoiceTest, CostIsTheDangerThenTheWallsThenTheWish) {
  EXPECT_EQ(StepCost(5.0, StepPenalty{}), 5.0);
  EXPECT_EQ(StepCost(5.0, StepPenalty{true, false, 99.0}), 45.0);
  EXPECT_EQ(StepCost(5.0, Follow(8.0)), 13.0);
  EXPECT_EQ(StepCost(5.0, Follow(8.0, true)), 53.0);
  // The order of the sums shows in the rounding: where doubles lie 128 apart, 40 and then 40 more
  // are lost one after the other, while 80 at once is not.
  const double far = std::ldexp(1.0, 59);
  EXPECT_EQ(StepCost(far, Follow(40.0, true)), far);
  EXPECT_EQ(far + (40.0 + 40.0), far + 128.0);
}

TEST(StepChoiceTest, SameChoiceAsWeighingEveryWayAtTheEdges) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  struct Case {
    const char* what;
    std::vector<StepPenalty> penalties;
    std::vector<double> dangers;
    int way;
  };
  const Case cases[] = {
      {"all free and safe: the first", {StepPenalty{}, StepPenalty{}, StepPenalty{}}, {0.0, 0.0, 0.0}, 0},
      {"the wish alone decides", {Follow(60.0), Follow(0.5), Follow(30.0)}, {0.0, 0.0, 0.0}, 1},
      {"the wished way is dangerous", {Follow(60.0), Follow(0.5), Follow(30.0)}, {0.0, 40.0, 0.0}, 2},
      {"a later way ties the wished one's cost: the earlier wins", {Follow(10.0), Follow(4.0), Follow(9.0)}, {0.0, 6.0, 1.0}, 0},
      {"an earlier way ties only with danger: it wins", {Follow(4.0), Follow(10.0)}, {6.0, 0.0}, 0},
      {"a later way ties with danger: it loses", {Follow(10.0), Follow(4.0)}, {0.0, 6.0}, 0},
      {"blocked costs 40", {Follow(0.0, true), Follow(39.0)}, {0.0, 0.0}, 1},
      {"blocked, and 40 is a tie", {Follow(0.0, true), Follow(40.0)}, {0.0, 0.0}, 0},
      {"every way deadly: the least danger", {Follow(0.0), Follow(8.0), Follow(8.0)}, {3000.0, 750.0, 600.0}, 2},
      {"a cost that is not a number never wins", {Follow(kNaN), Follow(30.0)}, {0.0, 0.0}, 1},
      {"nor stands in the way of a cheaper one", {Follow(5.0), Follow(7.0), Follow(kNaN), Follow(3.0)}, {0.0, 0.0, 0.0, 0.0}, 3},
      {"nothing below 1e18: none", {Follow(0.0), Follow(1.0)}, {1e18, 2e18}, -1},
      {"just below 1e18", {Follow(0.0), Follow(1.0)}, {2e18, std::nextafter(1e18, 0.0) - 1.0}, 1},
      {"no ways at all", {}, {}, -1},
      {"only numbers that are not", {Follow(kNaN), Follow(kNaN)}, {0.0, 0.0}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const int count = static_cast<int>(c.penalties.size());
    const Weighed expected = WeighEveryWay(c.penalties.data(), count, c.dangers.data());
    ASSERT_EQ(expected.way, c.way) << "the table itself";
    const Outcome outcome = Cheapest(c.penalties.data(), count, c.dangers.data());
    EXPECT_EQ(outcome.chosen.way, expected.way);
    EXPECT_EQ(outcome.chosen.danger, expected.danger);
  }
}

TEST(StepChoiceTest, SameChoiceAsWeighingEveryWayWithFewerDangersAsked) {
  std::mt19937 random(9);  // the test's own numbers, fixed
  // Few values, so that costs tie often, with and without danger.
  const double follows[] = {0.0, 0.0, 4.0, 8.0, 8.0, 30.0, 60.0, 117.15728752538098, std::numeric_limits<double>::quiet_NaN()};
  const double dangers[] = {0.0, 0.0, 0.0, 0.0, 4.0, 8.0, 21.0, 27.3, 375.0, 3000.0};
  std::uniform_int_distribution<int> followPick(0, 8);
  std::uniform_int_distribution<int> dangerPick(0, 9);
  std::uniform_int_distribution<int> countPick(1, kMostStepWays);
  std::bernoulli_distribution blocked(0.2);
  std::bernoulli_distribution wished(0.8);
  long long asked = 0, ways = 0;
  for (int round = 0; round < 50000; ++round) {
    const int count = countPick(random);
    StepPenalty penalties[kMostStepWays];
    double danger[kMostStepWays];
    const bool wish = wished(random);
    for (int way = 0; way < count; ++way) {
      penalties[way].blocked = blocked(random);
      penalties[way].addsFollow = wish || way != count / 2;
      penalties[way].follow = wish ? follows[followPick(random)] : 8.0;
      danger[way] = dangers[dangerPick(random)];
    }
    const Weighed expected = WeighEveryWay(penalties, count, danger);
    const Outcome outcome = Cheapest(penalties, count, danger);
    ASSERT_EQ(outcome.chosen.way, expected.way) << "round " << round;
    ASSERT_EQ(outcome.chosen.danger, expected.danger) << "round " << round;
    // Each way asked about once at most, and never one that could not win: its cost with no
    // danger above the chosen cost, or equal to it and later.
    std::vector<bool> seen(count, false);
    const double chosenCost = expected.way >= 0 ? StepCost(expected.danger, penalties[expected.way]) : 1e18;
    for (const int way : outcome.asked) {
      ASSERT_FALSE(seen[way]);
      seen[way] = true;
      const double lowest = StepCost(0.0, penalties[way]);
      ASSERT_TRUE(lowest < chosenCost || (lowest == chosenCost && way <= expected.way)) << "round " << round << " way " << way;
    }
    asked += static_cast<long long>(outcome.asked.size());
    ways += count;
  }
  // Far from every danger was needed.
  EXPECT_LT(asked * 2, ways);
}

}  // namespace

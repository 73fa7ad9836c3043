// The live slots near her, found a few at a time, against one slot at a time: places right at
// the reach, a hair inside and outside it, where subtracting and adding the reach round apart,
// places that are not numbers or not finite, slots not active, and each of them at every place in
// runs of every length around the few compared at once.
#include "bot/slots_in_reach.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::vector<int> SlotBySlot(const std::vector<double>& xs, const std::vector<double>& ys, const std::vector<int>& active,
                            double x, double y, double reach) {
  std::vector<int> found;
  for (int slot = 0; slot < static_cast<int>(xs.size()); ++slot) {
    if (active[slot] == 1 && std::fabs(xs[slot] - x) <= reach && std::fabs(ys[slot] - y) <= reach) found.push_back(slot);
  }
  return found;
}

// With one more slot past the end, live and right at her place: it is never looked at.
std::vector<int> AFewAtATime(std::vector<double> xs, std::vector<double> ys, std::vector<int> active, double x, double y,
                             double reach) {
  const int end = static_cast<int>(xs.size());
  xs.push_back(x);
  ys.push_back(y);
  active.push_back(1);
  std::vector<int> found;
  ForSlotsWithinReach(xs.data(), ys.data(), active.data(), end, x, y, reach, [&](int slot) { found.push_back(slot); });
  return found;
}

TEST(SlotsWithinReachTest, SameSlotsAsOneAtATimeAtTheEdges) {
  const double reach = 120.0;
  struct Case {
    double centreX, centreY;  // hers
    double x, y;              // the one slot's
    int active;
    bool near;
  };
  const Case cases[] = {
      {100.0, 200.0, 100.0, 200.0, 1, true},
      {100.0, 200.0, 220.0, 200.0, 1, true},  // right at the reach on each side of each axis
      {100.0, 200.0, -20.0, 200.0, 1, true},
      {100.0, 200.0, 100.0, 320.0, 1, true},
      {100.0, 200.0, 100.0, 80.0, 1, true},
      {100.0, 200.0, std::nextafter(220.0, 300.0), 200.0, 1, false},
      {100.0, 200.0, -20.0 - 1e-12, 200.0, 1, false},
      {100.0, 200.0, 100.0, std::nextafter(320.0, 400.0), 1, false},
      {100.0, 200.0, 100.0, std::nextafter(80.0, 0.0), 1, false},
      {100.0, 200.0, 219.0, 81.0, 1, true},
      {100.0, 200.0, 221.0, 81.0, 1, false},
      // The difference rounds down to the reach although the place lies beyond her place plus it.
      {-77.7, 0.0, 42.300000000000004, 0.0, 1, true},
      {0.0, -77.7, 0.0, 42.300000000000004, 1, true},
      // Not active, or a flag that is not the active one.
      {100.0, 200.0, 100.0, 200.0, 0, false},
      {100.0, 200.0, 100.0, 200.0, 2, false},
      {100.0, 200.0, 100.0, 200.0, -1, false},
      // Places that are not numbers or not finite; zeros of both signs.
      {100.0, 200.0, kNaN, 200.0, 1, false},
      {100.0, 200.0, 100.0, -kNaN, 1, false},
      {100.0, 200.0, kInfinity, 200.0, 1, false},
      {100.0, 200.0, 100.0, -kInfinity, 1, false},
      {0.0, 0.0, -0.0, 0.0, 1, true},
      {-0.0, -0.0, 0.0, -120.0, 1, true},
  };
  // Every other slot far away (or, for the busy runs, right beside her), so the case's slot is
  // looked at in every lane and in the slots left over after the last few compared together.
  for (const Case& c : cases) {
    for (int length = 1; length <= 10; ++length) {
      for (int place = 0; place < length; ++place) {
        for (const bool busy : {false, true}) {
          SCOPED_TRACE(testing::Message() << "slot at " << c.x << ", " << c.y << " from " << c.centreX << ", " << c.centreY
                                          << ": slot " << place << " of " << length << (busy ? ", busy" : ""));
          std::vector<double> xs(length, busy ? c.centreX : c.centreX + 1000.0);
          std::vector<double> ys(length, c.centreY);
          std::vector<int> active(length, 1);
          xs[place] = c.x;
          ys[place] = c.y;
          active[place] = c.active;
          const std::vector<int> found = AFewAtATime(xs, ys, active, c.centreX, c.centreY, reach);
          EXPECT_EQ(found, SlotBySlot(xs, ys, active, c.centreX, c.centreY, reach));
          bool listed = false;
          for (const int slot : found) listed = listed || slot == place;
          EXPECT_EQ(listed, c.near);
        }
      }
    }
  }
}

TEST(SlotsWithinReachTest, NoneFoundInNoSlots) {
  const double x = 0.0;
  const int active = 1;
  int visits = 0;
  ForSlotsWithinReach(&x, &x, &active, 0, 0.0, 0.0, 120.0, [&](int) { visits += 1; });
  EXPECT_EQ(visits, 0);
}

TEST(SlotsWithinReachTest, CrowdedPoolInSlotOrder) {
  std::mt19937 random(7);  // fixed: the same places every run
  std::uniform_real_distribution<double> place(-300.0, 300.0);
  std::uniform_int_distribution<int> flag(0, 7);
  for (const int length : {2000, 1999, 287}) {
    std::vector<double> xs(length), ys(length);
    std::vector<int> active(length);
    for (int slot = 0; slot < length; ++slot) {
      xs[slot] = place(random);
      ys[slot] = place(random);
      active[slot] = flag(random) == 0 ? 0 : 1;
    }
    SCOPED_TRACE(length);
    const std::vector<int> found = AFewAtATime(xs, ys, active, 12.5, -40.25, 120.0);
    EXPECT_EQ(found, SlotBySlot(xs, ys, active, 12.5, -40.25, 120.0));
    EXPECT_GT(found.size(), 0u);
  }
}

}  // namespace

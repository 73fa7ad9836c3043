// The enemy grid against a plain scan of the pool: after enemies move, stand still, leave (their
// slots left in the grid where they stood), come back in the same slot and move back where they
// were, a query still lists every live enemy whose hit box reaches the box asked about, each
// once, in ascending slot order, and no dead one.
#include "combat/enemy_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <vector>

#include "app/state/pools.h"
#include "combat/enemy.h"
#include "world/box_overlap.h"

namespace {

constexpr int kSlotsUsed = 300;

void Claim(int slot, double x, double y, double halfSize) {
  enemies.x[slot] = x;
  enemies.y[slot] = y;
  enemies.hitHalfWidth[slot] = halfSize;
  enemies.hitHalfHeight[slot] = halfSize;
  MarkSlotClaimed(PoolKind::Enemy, slot);
  PlaceEnemyInGrid(slot);
}

// The live enemies the grid lists near a box, in the order it visits them.
std::vector<int> ListedNear(double left, double top, double right, double bottom) {
  std::vector<int> listed;
  ForEachEnemyNear(left, top, right, bottom, [&](int slot) {
    listed.push_back(slot);
    return true;
  });
  return listed;
}

// Forty boxes of growing size at random places: each query must list every live enemy whose hit
// box touches it, ascending and once each, and no dead one. Returns the queries made.
int ExpectQueriesFindWhatAScanFinds(std::mt19937& random, int round) {
  std::uniform_real_distribution<double> place(0.0, 1200.0);
  int queries = 0;
  for (int query = 0; query < 40; ++query) {
    const double left = place(random);
    const double top = place(random);
    const double right = left + 5.0 + query * 4.0;
    const double bottom = top + 5.0 + query * 3.0;
    const std::vector<int> listed = ListedNear(left, top, right, bottom);
    const int count = static_cast<int>(listed.size());
    for (int index = 1; index < count; ++index) EXPECT_LT(listed[index - 1], listed[index]) << "ascending, once each";
    for (const int slot : listed) EXPECT_EQ(EnemyActive()[slot], 1) << slot;
    for (int slot = 0; slot < kSlotsUsed; ++slot) {
      if (EnemyActive()[slot] != 1) continue;
      const bool touches = BoxesTouch((left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2,
                                      enemies.x[slot], enemies.y[slot], enemies.hitHalfWidth[slot],
                                      enemies.hitHalfHeight[slot]);
      if (touches) {
        EXPECT_NE(std::find(listed.begin(), listed.end(), slot), listed.end())
            << "round " << round << " slot " << slot << " touches the box but is not listed";
      }
    }
    queries += 1;
  }
  return queries;
}

TEST(EnemyGridTest, QueriesFindWhatAScanFindsThroughMovesLeavesAndReturns) {
  std::mt19937 random(12345);  // the test's own numbers, fixed
  std::uniform_real_distribution<double> place(0.0, 1200.0);
  std::uniform_real_distribution<double> step(-40.0, 40.0);
  ClearAllPools();
  for (int slot = 0; slot < kSlotsUsed; ++slot) Claim(slot, place(random), place(random), 4.0 + slot % 20);
  double homeX[kSlotsUsed];
  double homeY[kSlotsUsed];
  for (int slot = 0; slot < kSlotsUsed; ++slot) homeX[slot] = enemies.x[slot], homeY[slot] = enemies.y[slot];

  int queries = 0;
  for (int round = 0; round < 12; ++round) {
    for (int slot = 0; slot < kSlotsUsed; ++slot) {
      switch ((slot + round) % 5) {
        case 0:  // moved along one axis
          (round % 2 == 0 ? enemies.x[slot] : enemies.y[slot]) += step(random) * 3.0;
          PlaceEnemyInGrid(slot);
          break;
        case 1:  // back exactly where it stood at first
          enemies.x[slot] = homeX[slot];
          enemies.y[slot] = homeY[slot];
          PlaceEnemyInGrid(slot);
          break;
        case 2:  // gone, and in some rounds a new one in its slot somewhere else
          if (EnemyActive()[slot] == 1) FreeSlot(PoolKind::Enemy, slot);
          if (round % 2 == 0) Claim(slot, place(random), place(random), 6.0);
          break;
        case 3:  // grown where it stands, one way
          (round % 2 == 0 ? enemies.hitHalfWidth[slot] : enemies.hitHalfHeight[slot]) += 30.0;
          PlaceEnemyInGrid(slot);
          break;
        default: break;  // standing still
      }
    }
    queries += ExpectQueriesFindWhatAScanFinds(random, round);
  }
  EXPECT_EQ(queries, 12 * 40);
  ClearAllPools();
}

TEST(EnemyGridTest, APoolPutBackWholeIsFoundAfterEveryEnemyIsEnteredAgain) {
  // A saved scene put back: every enemy stands somewhere else and some slots changed between
  // live and dead, none of it told to the grid one by one.
  std::mt19937 random(777);  // the test's own numbers, fixed
  std::uniform_real_distribution<double> place(0.0, 1200.0);
  ClearAllPools();
  for (int slot = 0; slot < kSlotsUsed; ++slot) Claim(slot, place(random), place(random), 4.0 + slot % 20);
  for (int slot = 0; slot < kSlotsUsed; ++slot) {
    enemies.x[slot] = place(random);
    enemies.y[slot] = place(random);
    if (slot % 7 == 0) EnemyActive()[slot] = 0;
  }
  for (int slot = kSlotsUsed; slot < kSlotsUsed + 20; ++slot) {
    enemies.x[slot] = place(random);
    enemies.y[slot] = place(random);
    enemies.hitHalfWidth[slot] = enemies.hitHalfHeight[slot] = 30.0;
    EnemyActive()[slot] = 1;
  }
  EnterAllEnemiesInGrid();
  EXPECT_EQ(ExpectQueriesFindWhatAScanFinds(random, 0), 40);
  // The scan above looks at the first kSlotsUsed slots; the twenty live ones beyond must be found too.
  for (int slot = kSlotsUsed; slot < kSlotsUsed + 20; ++slot) {
    const std::vector<int> listed =
        ListedNear(enemies.x[slot] - 1.0, enemies.y[slot] - 1.0, enemies.x[slot] + 1.0, enemies.y[slot] + 1.0);
    EXPECT_NE(std::find(listed.begin(), listed.end(), slot), listed.end()) << slot;
    EnemyActive()[slot] = 0;
  }
  ClearAllPools();
}

}  // namespace

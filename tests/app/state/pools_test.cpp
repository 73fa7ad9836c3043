/*
 * Exercises the global slot pools that spawners share. Each kind has a fixed number of slots, each
 * with an active flag, plus counters: how many slots are active and the highest slot in use.
 * FindFreeSlot returns the lowest free slot or -1, but only MarkSlotClaimed and FreeSlot change
 * the flags and counters. ClearAllPools resets every kind. Because `poolCounters` is global state,
 * the fixture clears it around every test so that the lowest-slot expectations start from slot 0.
 */
#include <gtest/gtest.h>

#include "app/state/pools.h"

namespace {

class PoolsTest : public ::testing::Test {
 protected:
  // Clearing in both places matters: a claim left over from another test would shift every "lowest
  // free slot" result here.
  void SetUp() override { ClearAllPools(); }
  void TearDown() override { ClearAllPools(); }

  // Claims the lowest free slot as a spawner does; returns the slot or -1.
  static int Claim(int kind) {
    // FindFreeSlot only looks; the slot counts as taken only after MarkSlotClaimed, and a -1 from
    // a full pool is passed back without claiming anything.
    const int slot = FindFreeSlot(kind);
    if (slot != -1) MarkSlotClaimed(kind, slot);
    return slot;
  }
};

TEST_F(PoolsTest, EveryKindHasItsCapacity) {
  struct Case {
    int kind;
    int capacity;
  };
  const Case cases[] = {{PoolKind::PlayerShot, 200}, {PoolKind::Enemy, 1000}, {PoolKind::EnemyBullet, 2000},
                        {PoolKind::Effect, 500},     {PoolKind::Wall, 1000}};
  for (const Case& poolCase : cases) {
    SCOPED_TRACE(poolCase.kind);
    int claimed = 0;
    while (Claim(poolCase.kind) != -1) ++claimed;
    EXPECT_EQ(claimed, poolCase.capacity);
    EXPECT_EQ(poolCounters[poolCase.kind].activeCount, poolCase.capacity);
    EXPECT_EQ(poolCounters[poolCase.kind].highestUsed, poolCase.capacity - 1);
  }
}

TEST_F(PoolsTest, EmptyPoolAndPoolWithOnlySlotZeroBothReportHighestZero) {
  // An empty pool and a pool holding only slot 0 both report 0, so loops bounded by `slot <=
  // highestUsed` must still check each slot's active flag.
  EXPECT_EQ(HighestUsedSlot(PoolKind::Effect), 0);
  EXPECT_EQ(poolCounters[PoolKind::Effect].highestUsed, 0);
  EXPECT_EQ(PoolActive(PoolKind::Effect)[0], 0);

  ASSERT_EQ(Claim(PoolKind::Effect), 0);
  EXPECT_EQ(poolCounters[PoolKind::Effect].highestUsed, 0);
  EXPECT_EQ(PoolActive(PoolKind::Effect)[0], 1);
  EXPECT_EQ(poolCounters[PoolKind::Effect].activeCount, 1);
}

TEST_F(PoolsTest, FullPoolRefusesWithoutTouchingAnything) {
  while (Claim(PoolKind::PlayerShot) != -1) {
  }
  const PoolCounters before = poolCounters[PoolKind::PlayerShot];
  EXPECT_EQ(FindFreeSlot(PoolKind::PlayerShot), -1);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, before.activeCount);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].highestUsed, before.highestUsed);
}

TEST_F(PoolsTest, FreeingTheHighestSlotDropsToTheNextActiveOne) {
  for (int count = 0; count < 10; ++count) Claim(PoolKind::Enemy);
  // Freeing slots below the top leaves `highestUsed` at 9. Freeing slot 9 then scans down past the
  // freed 8, 7, 6 and 5 to the active slot 4, leaving 5 active slots (0 to 4).
  FreeSlot(PoolKind::Enemy, 5);
  FreeSlot(PoolKind::Enemy, 6);
  FreeSlot(PoolKind::Enemy, 7);
  FreeSlot(PoolKind::Enemy, 8);
  EXPECT_EQ(poolCounters[PoolKind::Enemy].highestUsed, 9);
  FreeSlot(PoolKind::Enemy, 9);
  EXPECT_EQ(poolCounters[PoolKind::Enemy].highestUsed, 4);
  EXPECT_EQ(poolCounters[PoolKind::Enemy].activeCount, 5);
}

TEST_F(PoolsTest, FreedSlotsAreReusedLowestFirst) {
  for (int count = 0; count < 6; ++count) Claim(PoolKind::EnemyBullet);
  FreeSlot(PoolKind::EnemyBullet, 4);
  FreeSlot(PoolKind::EnemyBullet, 1);
  // Slots are reused lowest first: the freed 1, then the freed 4, and only then 6, the first slot
  // never used.
  EXPECT_EQ(Claim(PoolKind::EnemyBullet), 1);
  EXPECT_EQ(Claim(PoolKind::EnemyBullet), 4);
  EXPECT_EQ(Claim(PoolKind::EnemyBullet), 6);
}

TEST_F(PoolsTest, ALoopThatFreesSlotsShortensItsOwnBound) {
  for (int count = 0; count < 8; ++count) Claim(PoolKind::EnemyBullet);
  int visited = 0;
  // Free everything from the top down while iterating upwards, re-reading the bound each time.
  for (int slot = 0; slot <= poolCounters[PoolKind::EnemyBullet].highestUsed; ++slot) {
    ++visited;
    FreeSlot(PoolKind::EnemyBullet, poolCounters[PoolKind::EnemyBullet].highestUsed);
  }
  EXPECT_EQ(visited, 4);
  EXPECT_EQ(poolCounters[PoolKind::EnemyBullet].activeCount, 4);
}

TEST_F(PoolsTest, ClearZeroesFlagsAndCountersOfEveryPool) {
  Claim(PoolKind::Wall);
  Claim(PoolKind::Wall);
  Claim(PoolKind::PlayerShot);
  ClearAllPools();
  for (int kind : {PoolKind::PlayerShot, PoolKind::Enemy, PoolKind::EnemyBullet, PoolKind::Effect, PoolKind::Wall}) {
    EXPECT_EQ(poolCounters[kind].activeCount, 0);
    EXPECT_EQ(poolCounters[kind].highestUsed, 0);
    // A free slot at 0 right after the clear shows that the active flags were zeroed too, not just
    // the counters.
    EXPECT_EQ(FindFreeSlot(kind), 0);
  }
}

TEST_F(PoolsTest, KindsWithoutSlotsAreRefused) {
  // These kind numbers have no slots: they get a null flag array and -1 for a free slot, and 0 as
  // the highest slot rather than a failure value.
  for (int kind : {-1, 4, 6, 99}) {
    EXPECT_EQ(PoolActive(kind), nullptr);
    EXPECT_EQ(FindFreeSlot(kind), -1);
    EXPECT_EQ(HighestUsedSlot(kind), 0);
  }
}

}  // namespace

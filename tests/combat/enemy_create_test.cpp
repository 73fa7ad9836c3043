/*
 * Checks how enemies are created and placed in the enemy pool. PlaceEnemy looks up a type in a
 * table keyed by type, stage and difficulty, and hands the values to CreateEnemy. CreateEnemy
 * claims the lowest free slot, writes every field and resets the per-enemy counters. Placement is
 * refused for an unknown type, for a full pool, or when the new hit box would overlap the hit box
 * of a live enemy. Freed slots stop blocking placement and are reused lowest first, while the
 * highest used slot only ever covers claimed slots.
 */
#include "combat/enemy_create.h"

#include <gtest/gtest.h>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"

namespace {

class EnemyCreateTest : public ::testing::Test {
 protected:
  // Stage 1 at difficulty 1 is the baseline; tests that need other table rows set run.stage and
  // run.difficulty themselves.
  void SetUp() override {
    ClearAllPools();
    run.stage = 1;
    run.difficulty = 1;
  }
  static int Count() { return poolCounters[PoolKind::Enemy].activeCount; }
};

// One expected row of the type table. The draw half sizes are ints, while the hit half sizes are
// doubles and may differ from the sprite.
struct TypeCase {
  int type;
  int stage;
  int difficulty;
  int hitPoints;
  int experienceValue;
  double speed;
  int imageSlot;
  int drawMode;
  int drawHalfWidth;
  int drawHalfHeight;
  double hitHalfWidth;
  double hitHalfHeight;
  int deathEffect;
};

TEST_F(EnemyCreateTest, PlaceEnemyTakesItsValuesFromTheTypeTable) {
  // Trooper rows show that hit points, experience and speed grow with stage and difficulty:
  // 5/30/1.0 at stage 1 difficulty 1, 10/60/1.1 at stage 4 difficulty 2 and 15/90/1.2 at stage 7
  // difficulty 3. The two Core rows show the same for a still enemy, 1100 against 3100 hit points.
  const TypeCase cases[] = {
      // type                s  d  hp      exp   speed image mode dw  dh  hw    hh    death
      {EnemyType::Trooper,  1, 1, 5,      30,   1.0,  2041, 1,  16, 24, 8.0,  8.0,  3},
      {EnemyType::Trooper,  4, 2, 10,     60,   1.1,  2041, 1,  16, 24, 8.0,  8.0,  3},
      {EnemyType::Trooper,  7, 3, 15,     90,   1.2,  2041, 1,  16, 24, 8.0,  8.0,  3},
      {EnemyType::Hive,     2, 3, 900,    1000, 0.0,  3001, 0,  64, 64, 64.0, 64.0, 1},
      {EnemyType::Spawner,  5, 2, 10300,  1000, 0.0,  3002, 0,  16, 24, 16.0, 24.0, 1},
      {EnemyType::KeyTower, 3, 3, 1300,   1000, 0.0,  3004, 0,  32, 32, 32.0, 32.0, 1},
      {EnemyType::Gate,     7, 3, 200000, 1000, 0.0,  3005, 0,  32, 32, 32.0, 32.0, 1},
      {EnemyType::Core,     7, 3, 3100,   1000, 0.0,  3006, 0,  32, 48, 24.0, 32.0, 1},
      {EnemyType::Core,     1, 1, 1100,   1000, 0.0,  3006, 0,  32, 48, 24.0, 32.0, 1},
  };
  for (const TypeCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " stage " << c.stage << " difficulty " << c.difficulty);
    // Clearing the pool each time keeps every case in slot 0.
    ClearAllPools();
    run.stage = c.stage;
    run.difficulty = c.difficulty;
    // GateKey and group 42 are arbitrary; they only show that role and group are copied through
    // unchanged.
    PlaceEnemy(500.0, 600.0, c.type, EnemyRole::GateKey, 42);
    ASSERT_EQ(Count(), 1);
    EXPECT_EQ(enemies.type[0], c.type);
    EXPECT_EQ(enemies.hitPoints[0], c.hitPoints);
    EXPECT_EQ(enemies.experienceValue[0], c.experienceValue);
    EXPECT_NEAR(enemies.speed[0], c.speed, 1e-12);
    EXPECT_EQ(enemies.imageSlot[0], c.imageSlot);
    EXPECT_EQ(enemies.drawMode[0], c.drawMode);
    EXPECT_EQ(enemies.drawHalfWidth[0], c.drawHalfWidth);
    EXPECT_EQ(enemies.drawHalfHeight[0], c.drawHalfHeight);
    EXPECT_EQ(enemies.hitHalfWidth[0], c.hitHalfWidth);
    EXPECT_EQ(enemies.hitHalfHeight[0], c.hitHalfHeight);
    EXPECT_EQ(enemies.deathEffect[0], c.deathEffect);
    // The death sound is 21 for every row, whatever the type.
    EXPECT_EQ(enemies.deathSound[0], 21);
    EXPECT_EQ(enemies.role[0], EnemyRole::GateKey);
    EXPECT_EQ(enemies.group[0], 42);
    EXPECT_EQ(enemies.x[0], 500.0);
    EXPECT_EQ(enemies.y[0], 600.0);
  }
}

TEST_F(EnemyCreateTest, NewEnemyStartsInStateOneWithEveryCounterCleared) {
  // A slot left dirty by an earlier enemy must not leak into the new one.
  enemies.timer[0] = 77;
  enemies.animCounter[0] = 5;
  enemies.facing[0] = 180;
  enemies.down[0] = 1;
  enemies.state[0] = 2;
  enemies.velocityX[0] = 3.0;
  enemies.velocityY[0] = -3.0;
  // The draw size is given whole, 33 by 49, so halving by integer division yields 16 and 24.
  CreateEnemy(EnemyType::Spawner, 10200, 1000, 3002, EnemyRole::Member, 0, 1, 33, 49, 0, 0.0, 10.0, 20.0, 16.0, 24.0);
  ASSERT_EQ(Count(), 1);
  EXPECT_EQ(enemies.state[0], 1);
  EXPECT_EQ(enemies.timer[0], 0);
  EXPECT_EQ(enemies.animCounter[0], 0);
  EXPECT_EQ(enemies.facing[0], 0);
  EXPECT_EQ(enemies.down[0], 0);
  EXPECT_EQ(enemies.velocityX[0], 0.0);
  EXPECT_EQ(enemies.velocityY[0], 0.0);
  EXPECT_EQ(enemies.drawHalfWidth[0], 16);  // odd sizes halve by integer division
  EXPECT_EQ(enemies.drawHalfHeight[0], 24);
  EXPECT_EQ(poolCounters[PoolKind::Enemy].highestUsed, 0);
}

TEST_F(EnemyCreateTest, TypeNotInTheTablePlacesNothing) {
  // Includes 0, 2 and -1 as well as large numbers, so both gaps in the table and values outside it
  // are covered.
  for (int type : {0, 2, 100, 106, -1}) PlaceEnemy(100.0, 100.0, type, EnemyRole::Member, 0);
  EXPECT_EQ(Count(), 0);
}

TEST_F(EnemyCreateTest, PlacementOverlappingALiveEnemyIsRefused) {
  // The first spawner claims slot 0; the three calls after it are all refused.
  PlaceEnemy(1000.0, 1000.0, EnemyType::Spawner, EnemyRole::Member, 1);  // hit box 16 x 24 each way
  PlaceEnemy(1000.0, 1000.0, EnemyType::Spawner, EnemyRole::Member, 1);  // the same point
  // The centres are 31.9 px apart against combined half widths of 16 + 16 = 32, so the boxes
  // overlap by 0.1 px.
  PlaceEnemy(1031.9, 1000.0, EnemyType::Spawner, EnemyRole::Member, 1);  // still overlapping
  // 1000 - 952.1 = 47.9 px, just under the combined half heights of 24 + 24 = 48.
  PlaceEnemy(1000.0, 952.1, EnemyType::Spawner, EnemyRole::Member, 1);
  EXPECT_EQ(Count(), 1);
  // At exactly 32 and 48 px apart the boxes only touch, so placement is allowed; the first enemy
  // plus these two makes 3.
  PlaceEnemy(1032.0, 1000.0, EnemyType::Spawner, EnemyRole::Member, 1);  // edges touch: allowed
  PlaceEnemy(1000.0, 952.0, EnemyType::Spawner, EnemyRole::Member, 1);
  EXPECT_EQ(Count(), 3);
  // The refusal uses hit boxes, not sprites: a core's hit box is 24 x 32 inside its 32 x 48 sprite.
  PlaceEnemy(2000.0, 2000.0, EnemyType::Core, EnemyRole::Goal, 999);
  // The core's hit half width of 24 plus the spawner's 16 is exactly 40, so the hit boxes only
  // touch. The core's 32 px sprite half width would have overlapped.
  PlaceEnemy(2040.0, 2000.0, EnemyType::Spawner, EnemyRole::Member, 0);
  EXPECT_EQ(Count(), 5);
}

TEST_F(EnemyCreateTest, DeadEnemiesDoNotRefusePlacementsAndTheirSlotIsReused) {
  PlaceEnemy(300.0, 300.0, EnemyType::Hive, EnemyRole::Leader, 1);
  PlaceEnemy(600.0, 300.0, EnemyType::Hive, EnemyRole::Leader, 2);
  // Slot 0 is freed while its data stays in place. The Gate placed at the same point is still
  // accepted, because only live enemies refuse placement.
  FreeSlot(PoolKind::Enemy, 0);
  PlaceEnemy(300.0, 300.0, EnemyType::Gate, EnemyRole::Member, 101);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(enemies.type[0], EnemyType::Gate);
  // Slot 1 stays claimed, so reusing slot 0 leaves the highest used slot at 1.
  EXPECT_EQ(poolCounters[PoolKind::Enemy].highestUsed, 1);
}

TEST_F(EnemyCreateTest, FullPoolRefusesMore) {
  for (int i = 0; i < kEnemyCapacity; ++i) {
    // Troopers sit 20 px apart with hit half width 8, so no two overlap and every placement fills
    // a slot.
    CreateEnemy(EnemyType::Trooper, 5, 30, 2041, EnemyRole::Member, 0, 3, 32, 48, 1, 1.0, 20.0 * i, 0.0, 8.0, 8.0);
  }
  ASSERT_EQ(Count(), kEnemyCapacity);
  // Far from every trooper, so only the full pool can refuse this one.
  PlaceEnemy(100000.0, 100000.0, EnemyType::Trooper, EnemyRole::Member, 0);
  EXPECT_EQ(Count(), kEnemyCapacity);
  EXPECT_EQ(poolCounters[PoolKind::Enemy].highestUsed, kEnemyCapacity - 1);
}

}  // namespace

// Trooper bullets: aiming, the pool cap, flight and the range around the camera.
#include "combat/enemy_bullets.h"

#include <gtest/gtest.h>

#include "combat_fixture.h"

namespace {

using EnemyBulletTest = CombatTest;

TEST_F(EnemyBulletTest, AnAimedBulletHasTheTrooperBulletsValues) {
  FireAimedBullet(0, 1.0, 1100.5, 1000.0);
  ASSERT_EQ(Count(PoolKind::EnemyBullet), 1);
  EXPECT_EQ(enemyBullets.damage[0], 15);
  EXPECT_EQ(enemyBullets.imageSlot[0], 1012);
  EXPECT_EQ(enemyBullets.moveAngle[0], 180);
  EXPECT_EQ(enemyBullets.drawAngle[0], 0);
  EXPECT_EQ(enemyBullets.speed[0], 1.0);
  EXPECT_EQ(enemyBullets.x[0], 1100.5);
  EXPECT_EQ(enemyBullets.y[0], 1000.0);
  EXPECT_EQ(enemyBullets.drawHalfWidth[0], 16);
  EXPECT_EQ(enemyBullets.drawHalfHeight[0], 16);
  EXPECT_EQ(enemyBullets.hitHalfWidth[0], 3.0);
  EXPECT_EQ(enemyBullets.hitHalfHeight[0], 3.0);
  EXPECT_EQ(enemyBullets.cullHalfWidth[0], 32.0);
  EXPECT_EQ(enemyBullets.cullHalfHeight[0], 32.0);
}

TEST_F(EnemyBulletTest, AimingTruncatesTowardZeroAfterAddingTheOffsetAndNeverWraps) {
  struct Case {
    double fromX;  // the heroine stands at (1000, 1000)
    double fromY;
    int offset;
    int moveAngle;
  };
  const Case cases[] = {
      {1000.0, 1100.0, 0, -90},    // straight below her: the bullet flies up
      {1000.0, 900.0, 0, 90},      // above her: down
      {900.0, 1000.0, 0, 0},       // left of her: right
      {1100.0, 1000.0, 0, 180},    // right of her: left
      {1100.0, 1100.0, 0, -135},   // below right: up-left stays negative
      {900.0, 1001.0, 0, 0},       // -0.57 degrees truncates to 0
      {900.0, 1001.0, -20, -20},   // -20.57 truncates to -20
      {900.0, 999.0, -20, -19},    // 0.57 - 20 = -19.43 truncates toward zero
      {900.0, 999.0, 20, 20},      // 20.57
      {1100.0, 1100.0, -20, -155},
      {1100.0, 1100.0, 20, -115},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from (" << c.fromX << ", " << c.fromY << ") offset " << c.offset);
    ClearAllPools();
    FireAimedBullet(c.offset, 1.0, c.fromX, c.fromY);
    ASSERT_EQ(Count(PoolKind::EnemyBullet), 1);
    EXPECT_EQ(enemyBullets.moveAngle[0], c.moveAngle);
  }
}

TEST_F(EnemyBulletTest, AFullPoolDropsNewBulletsAndChangesNothing) {
  for (int i = 0; i < kEnemyBulletCapacity; ++i) AddBullet(1000.0, 1000.0);
  ASSERT_EQ(Count(PoolKind::EnemyBullet), kEnemyBulletCapacity);
  enemyBullets.x[0] = 5.0;
  for (int offset : {0, -20, 20}) FireAimedBullet(offset, 1.0, 1100.0, 1100.0);
  EXPECT_EQ(Count(PoolKind::EnemyBullet), kEnemyBulletCapacity);
  EXPECT_EQ(poolCounters[PoolKind::EnemyBullet].highestUsed, kEnemyBulletCapacity - 1);
  EXPECT_EQ(enemyBullets.x[0], 5.0);
}

TEST_F(EnemyBulletTest, AFreedSlotIsReusedLowestFirst) {
  for (int i = 0; i < 3; ++i) AddBullet(1000.0, 1000.0);
  FreeSlot(PoolKind::EnemyBullet, 1);
  FireAimedBullet(0, 2.0, 900.0, 1000.0);
  EXPECT_EQ(enemyBullets.speed[1], 2.0);
  EXPECT_EQ(poolCounters[PoolKind::EnemyBullet].highestUsed, 2);
}

TEST_F(EnemyBulletTest, BulletsFlyAlongTheirAngleAtTheirSpeed) {
  SpawnEnemyBullet(15, 1012, 90, 1.5, 1000.0, 1000.0, 3.0, 3.0, 32.0, 32.0);
  SpawnEnemyBullet(15, 1012, -135, 2.0, 1000.0, 1000.0, 3.0, 3.0, 32.0, 32.0);
  MoveEnemyBullets();
  EXPECT_NEAR(enemyBullets.x[0], 1000.0, 1e-5);
  EXPECT_NEAR(enemyBullets.y[0], 1001.5, 1e-9);
  EXPECT_NEAR(enemyBullets.x[1], 1000.0 - 2.0 * 0.7071068, 1e-5);
  EXPECT_NEAR(enemyBullets.y[1], 1000.0 - 2.0 * 0.7071068, 1e-5);
}

TEST_F(EnemyBulletTest, ABulletBeyondTheRangeAroundTheCameraIsRemovedByItsMove) {
  struct Case {
    double x;  // before the move; the bullet flies right or down at speed 1
    double y;
    int moveAngle;
    bool survives;
  };
  // The camera's fraction is dropped: the range is measured from (1000, 1000).
  run.cameraX = 1000.9;
  run.cameraY = 1000.9;
  const Case cases[] = {
      {1371.0, 1000.0, 0, true},    // ends exactly 372 px right
      {1371.5, 1000.0, 0, false},   // 372.5
      {1000.0, 1291.0, 90, true},   // ends 292 px below
      {1000.0, 1291.5, 90, false},  // 292.5
      {627.0, 1000.0, 0, true},     // ends 372 px left
      {626.0, 1000.0, 0, false},    // ends 373 px left
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ") angle " << c.moveAngle);
    ClearAllPools();
    SpawnEnemyBullet(15, 1012, c.moveAngle, 1.0, c.x, c.y, 3.0, 3.0, 32.0, 32.0);
    MoveEnemyBullets();
    EXPECT_EQ(Count(PoolKind::EnemyBullet), c.survives ? 1 : 0);
  }
}

TEST_F(EnemyBulletTest, AShotFromTheCameraCentreStraightRightLeavesOnItsMoveNumber373) {
  SpawnEnemyBullet(15, 1012, 0, 1.0, 1000.0, 1000.0, 3.0, 3.0, 32.0, 32.0);
  for (int move = 1; move <= 372; ++move) MoveEnemyBullets();
  ASSERT_EQ(Count(PoolKind::EnemyBullet), 1);
  MoveEnemyBullets();
  EXPECT_EQ(Count(PoolKind::EnemyBullet), 0);
  EXPECT_EQ(poolCounters[PoolKind::EnemyBullet].highestUsed, 0);
}

TEST_F(EnemyBulletTest, RemovingBulletsInOnePassKeepsTheRestMoving) {
  // Slots 0 and 2 leave at once; slot 1 must still be moved in the same pass, and the highest
  // slot drops to 1.
  SpawnEnemyBullet(15, 1012, 0, 1.0, 1400.0, 1000.0, 3.0, 3.0, 32.0, 32.0);
  SpawnEnemyBullet(15, 1012, 0, 1.0, 1000.0, 1000.0, 3.0, 3.0, 32.0, 32.0);
  SpawnEnemyBullet(15, 1012, 0, 1.0, 1400.0, 1000.0, 3.0, 3.0, 32.0, 32.0);
  MoveEnemyBullets();
  EXPECT_EQ(Count(PoolKind::EnemyBullet), 1);
  EXPECT_EQ(poolCounters[PoolKind::EnemyBullet].highestUsed, 1);
  EXPECT_EQ(enemyBullets.x[1], 1001.0);
}

}  // namespace

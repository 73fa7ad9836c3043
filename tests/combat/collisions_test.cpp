// The collision pass: shots against walls and enemies, bullets against the heroine and walls,
// kills with their rewards, group kills, banners and the clear countdown.
#include "combat/collisions.h"

#include <gtest/gtest.h>

#include "combat/effects.h"
#include "combat/enemy_removal.h"
#include "combat_fixture.h"

namespace {

using CollisionTest = CombatTest;

// The lock has 500 hit points here, so 500 - 7 shows that the first shot passed the layer-2 block
// and struck it; the shot is used up either way.
TEST_F(CollisionTest, OnlyLayerOneWallsStopShots) {
  const int enemy = Place(EnemyType::KeyTower, 1100.0, 1000.0, EnemyRole::GateKey, 101);
  AddWall(1100.0, 1000.0, 16.0, 16.0, 2);  // a layer-2 block in front of the lock
  AddShot(1100.0, 1000.0, 7);
  CheckCollisions();
  EXPECT_EQ(Count(PoolKind::PlayerShot), 0);
  EXPECT_EQ(enemies.hitPoints[enemy], 500 - 7);

  // The layer-1 block added on the same spot takes the second shot before the lock does, so the
  // lock's hit points stay at 493.
  AddWall(1100.0, 1000.0, 16.0, 16.0, 1);
  AddShot(1100.0, 1000.0, 7);
  CheckCollisions();
  EXPECT_EQ(Count(PoolKind::PlayerShot), 0);
  EXPECT_EQ(enemies.hitPoints[enemy], 500 - 7) << "the layer-1 block took the shot";
}

// The first shot overlaps both walls, yet only it goes; slot 1, the faraway shot, must still be
// active afterwards.
TEST_F(CollisionTest, AShotInTwoWallsIsRemovedOnce) {
  AddWall(1100.0, 1000.0, 16.0, 16.0);
  AddWall(1110.0, 1000.0, 16.0, 16.0);
  AddShot(1105.0, 1000.0, 5);
  AddShot(2000.0, 2000.0, 5);  // elsewhere, untouched
  CheckCollisions();
  EXPECT_EQ(Count(PoolKind::PlayerShot), 1);
  EXPECT_EQ(PlayerShotActive()[1], 1);
}

// Touching counts as a miss: the overlap test must be strict, or this shot would be removed.
TEST_F(CollisionTest, WallTouchingEdgesDoNotStopAShot) {
  AddWall(1100.0, 1000.0, 16.0, 16.0);
  AddShot(1100.0 - 20.0, 1000.0, 5, 4.0);  // 16 + 4 = 20: edges touch
  CheckCollisions();
  EXPECT_EQ(Count(PoolKind::PlayerShot), 1);
}

// The shot at 1108 touches both troopers, but only the lower slot loses 2 (5 down to 3), and the
// shot goes after that one hit.
TEST_F(CollisionTest, AShotHitsOnlyTheLowestSlotItTouches) {
  const int first = Place(EnemyType::Trooper, 1100.0, 1000.0);
  const int second = Place(EnemyType::Trooper, 1116.0, 1000.0);
  AddShot(1108.0, 1000.0, 2);
  CheckCollisions();
  EXPECT_EQ(enemies.hitPoints[first], 3);
  EXPECT_EQ(enemies.hitPoints[second], 5);
  EXPECT_EQ(Count(PoolKind::PlayerShot), 0);
}

// A spawner marked down neither takes damage nor removes the shot, so the shot count stays at 1.
TEST_F(CollisionTest, AKnockedDownSpawnerLetsShotsThrough) {
  const int spawner = Place(EnemyType::Spawner, 1100.0, 1000.0, EnemyRole::Member, 1);
  enemies.down[spawner] = 1;
  const int hitPoints = enemies.hitPoints[spawner];
  AddShot(1100.0, 1000.0, 50);
  CheckCollisions();
  EXPECT_EQ(Count(PoolKind::PlayerShot), 1);
  EXPECT_EQ(enemies.hitPoints[spawner], hitPoints);
}

// A trooper starts with 5 times the difficulty in hit points. At difficulty 1, damage 4 leaves 1
// and damage 5 leaves 0, which kills. At difficulty 3, damage 15 kills for 90, which is 30 times
// the difficulty.
TEST_F(CollisionTest, ShotsWearEnemiesDownAndKillAtZeroOrBelow) {
  struct Case {
    int difficulty;
    int damage;
    bool killed;
    int experience;
  };
  const Case cases[] = {
      {1, 4, false, 0}, {1, 5, true, 30}, {1, 9, true, 30}, {2, 9, false, 0}, {3, 15, true, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " damage " << c.damage);
    // Each case starts from empty pools and 100 experience, so the trooper always lands in slot 0
    // and the only effect sits at slot 0.
    ClearAllPools();
    run.difficulty = c.difficulty;
    run.experience = 100;
    const int trooper = Place(EnemyType::Trooper, 1100.0, 1000.0);
    AddShot(1100.0, 1000.0, c.damage);
    CheckCollisions();
    EXPECT_EQ(EnemyActive()[trooper], c.killed ? 0 : 1);
    EXPECT_EQ(Count(PoolKind::Enemy), c.killed ? 0 : 1);
    EXPECT_EQ(run.experience, 100 + c.experience);
    if (c.killed) {
      ASSERT_EQ(Count(PoolKind::Effect), 1);
      EXPECT_EQ(effects.imageSlot[0], 1141) << "the trooper's blast";
      EXPECT_EQ(effects.x[0], 1100.0);
    } else {
      EXPECT_EQ(enemies.hitPoints[trooper], 5 * c.difficulty - c.damage);
      EXPECT_EQ(Count(PoolKind::Effect), 0);
    }
  }
}

// A damage of 201 takes the spawner from 10200 to 9999 with no reward. The 20000 blow then kills
// it for 1000 experience.
TEST_F(CollisionTest, ASpawnerWornDownByShotsGivesNoExperienceButOneBlowBelowZeroKillsIt) {
  const int spawner = Place(EnemyType::Spawner, 1100.0, 1000.0, EnemyRole::Member, 1);
  AddShot(1100.0, 1000.0, 10200 - 9999);
  CheckCollisions();
  EXPECT_EQ(enemies.hitPoints[spawner], 9999);
  EXPECT_EQ(run.experience, 0);
  AddShot(1100.0, 1000.0, 20000);
  CheckCollisions();
  EXPECT_EQ(EnemyActive()[spawner], 0);
  EXPECT_EQ(run.experience, 1000);
}

// The hive, slot 0 with 10 hit points, dies to the 10-damage shot. Its three group-1 spawners go
// with it, but only 1000 experience is added. The group-2 spawner and the trooper in slot 5 stay,
// so the highest used slot is still 5.
TEST_F(CollisionTest, AHiveTakesItsGroupAlongForItsOwnExperienceOnly) {
  const int hive = Place(EnemyType::Hive, 1200.0, 1000.0, EnemyRole::Leader, 1);
  Place(EnemyType::Spawner, 1100.0, 900.0, EnemyRole::Member, 1);
  Place(EnemyType::Spawner, 1100.0, 1100.0, EnemyRole::Member, 1);
  Place(EnemyType::Spawner, 1300.0, 1200.0, EnemyRole::Member, 1);
  const int otherGroup = Place(EnemyType::Spawner, 1300.0, 800.0, EnemyRole::Member, 2);
  const int trooper = Place(EnemyType::Trooper, 900.0, 900.0);
  enemies.hitPoints[hive] = 10;
  AddShot(1200.0, 1000.0, 10);
  CheckCollisions();
  EXPECT_EQ(run.experience, 1000);
  EXPECT_EQ(Count(PoolKind::Enemy), 2);
  EXPECT_EQ(EnemyActive()[otherGroup], 1);
  EXPECT_EQ(EnemyActive()[trooper], 1);
  EXPECT_EQ(poolCounters[PoolKind::Enemy].highestUsed, trooper);
  // Four big blasts: the hive's first, then its spawners'.
  ASSERT_EQ(Count(PoolKind::Effect), 4);
  EXPECT_EQ(effects.x[0], 1200.0);
  for (int effect = 0; effect < 4; ++effect) EXPECT_EQ(effects.imageSlot[effect], 1101);
  EXPECT_EQ(run.bannerOneTimer, 1);
  EXPECT_EQ(run.bannerTwoTimer, 0);
}

// Only the gate that shares the lock's group 101 is removed; the gate in group 102 stays active.
TEST_F(CollisionTest, ALockTakesItsGateAlongAndStartsBannerTwo) {
  const int lock = Place(EnemyType::KeyTower, 1200.0, 1000.0, EnemyRole::GateKey, 101);
  const int gate = Place(EnemyType::Gate, 1400.0, 1000.0, EnemyRole::Member, 101);
  const int otherGate = Place(EnemyType::Gate, 1600.0, 1000.0, EnemyRole::Member, 102);
  AddShot(1200.0, 1000.0, 20000);
  CheckCollisions();
  EXPECT_EQ(EnemyActive()[lock], 0);
  EXPECT_EQ(EnemyActive()[gate], 0);
  EXPECT_EQ(EnemyActive()[otherGate], 1);
  EXPECT_EQ(run.experience, 1000);
  EXPECT_EQ(run.bannerOneTimer, 0);
  EXPECT_EQ(run.bannerTwoTimer, 1);
}

// Both hives die in one pass for 2000 experience, yet banner one's timer is 1, not 2.
TEST_F(CollisionTest, ABannerStartsOnlyWhenNoneIsRunning) {
  // Two hives in one frame: banner one starts once.
  Place(EnemyType::Hive, 1200.0, 1000.0, EnemyRole::Leader, 1);
  Place(EnemyType::Hive, 1200.0, 1300.0, EnemyRole::Leader, 2);
  AddShot(1200.0, 1000.0, 20000);
  AddShot(1200.0, 1300.0, 20000);
  CheckCollisions();
  EXPECT_EQ(Count(PoolKind::Enemy), 0);
  EXPECT_EQ(run.experience, 2000);
  EXPECT_EQ(run.bannerOneTimer, 1);
  EXPECT_EQ(run.bannerTwoTimer, 0);

  // A lock while banner one runs: no banner two, not later either.
  run.bannerOneTimer = 50;
  Place(EnemyType::KeyTower, 1200.0, 1000.0, EnemyRole::GateKey, 101);
  AddShot(1200.0, 1000.0, 20000);
  CheckCollisions();
  EXPECT_EQ(run.bannerOneTimer, 50);
  EXPECT_EQ(run.bannerTwoTimer, 0);

  // A hive while banner two runs: nothing either.
  run.bannerOneTimer = 0;
  run.bannerTwoTimer = 3;
  Place(EnemyType::Hive, 1200.0, 1000.0, EnemyRole::Leader, 3);
  AddShot(1200.0, 1000.0, 20000);
  CheckCollisions();
  EXPECT_EQ(run.bannerOneTimer, 0);
  EXPECT_EQ(run.bannerTwoTimer, 3);
}

// The core has 1100 hit points: 1099 damage leaves it alive with no countdown, and 1 more kills
// it. The spawner in its group 999 survives, and no banner starts.
TEST_F(CollisionTest, TheCoreStartsTheClearCountdownOnce) {
  Place(EnemyType::Core, 1200.0, 1000.0, EnemyRole::Goal, 999);
  Place(EnemyType::Spawner, 1400.0, 1000.0, EnemyRole::Member, 999);
  AddShot(1200.0, 1000.0, 1099);
  CheckCollisions();
  EXPECT_EQ(run.clearCountdown, 0);
  AddShot(1200.0, 1000.0, 1);
  CheckCollisions();
  EXPECT_EQ(run.clearCountdown, 1);
  EXPECT_EQ(run.experience, 1000);
  EXPECT_EQ(Count(PoolKind::Enemy), 1) << "the goal takes no group along";
  EXPECT_EQ(run.bannerOneTimer + run.bannerTwoTimer, 0);

  // A countdown that is already running is not reset by a second core's kill: it stays at 7.
  run.clearCountdown = 7;
  Place(EnemyType::Core, 1200.0, 1000.0, EnemyRole::Goal, 999);
  AddShot(1200.0, 1000.0, 20000);
  CheckCollisions();
  EXPECT_EQ(run.clearCountdown, 7);
}

// A bullet hits only while both offsets stay under 5 in size; exactly 5 on either axis misses.
// Each hit costs 15, and the spark's x is the hit place cut to an int, so 995.1 gives 995.
TEST_F(CollisionTest, ABulletHitsTheHeroineWhenBothHitBoxesOverlap) {
  struct Case {
    double dx;
    double dy;
    bool hits;
  };
  const Case cases[] = {
      {-4.9, -4.9, true}, {4.9, 4.9, true}, {-5.0, 0.0, false}, {0.0, 5.0, false}, {4.9, -5.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.dx << ", " << c.dy << ")");
    ClearAllPools();
    LeaderHitPoints() = 100;
    AddBullet(1000.0 + c.dx, 1000.0 + c.dy);
    CheckCollisions();
    EXPECT_EQ(Count(PoolKind::EnemyBullet), c.hits ? 0 : 1);
    EXPECT_EQ(LeaderHitPoints(), c.hits ? 85 : 100);
    if (c.hits) {
      ASSERT_EQ(Count(PoolKind::Effect), 1);
      EXPECT_EQ(effects.imageSlot[0], 1131) << "the hit spark";
      EXPECT_EQ(effects.x[0], static_cast<int>(1000.0 + c.dx));
    }
  }
}

// Heroine 2 is the leader here. At 10 hit points, a 15-point hit leaves her at 0, not -5, and
// heroine 1 is untouched.
TEST_F(CollisionTest, TheLeaderLosesHitPointsDownToZeroAndNoFurther) {
  run.leaderSlot = 2;  // the leader is the second of the party: heroine 2
  heroineTable[1].hitPoints = 100;
  heroineTable[2].hitPoints = 10;
  AddBullet(1000.0, 1000.0);
  CheckCollisions();
  EXPECT_EQ(heroineTable[2].hitPoints, 0);
  EXPECT_EQ(heroineTable[1].hitPoints, 100);
  // No invulnerability: knocked out, she is still hit, and two bullets in a frame both count.
  AddBullet(1000.0, 1000.0);
  AddBullet(1001.0, 1000.0);
  CheckCollisions();
  EXPECT_EQ(heroineTable[2].hitPoints, 0);
  EXPECT_EQ(Count(PoolKind::EnemyBullet), 0);
  // The one spark from the first pass is still in the pool, so the two new ones make 3.
  EXPECT_EQ(Count(PoolKind::Effect), 3);
  heroineTable[2].hitPoints = 100;
  AddBullet(1000.0, 1000.0);
  AddBullet(1001.0, 1000.0);
  CheckCollisions();
  // Two hits in one frame: 100 - 15 - 15 = 70.
  EXPECT_EQ(heroineTable[2].hitPoints, 70);
}

// The bullet on the layer-2 wall (slot 0) stays. The one on the layer-1 wall goes. The one on the
// heroine costs her 15 just once, leaving 85.
TEST_F(CollisionTest, OnlyLayerOneWallsStopBulletsAndABulletGoesOnce) {
  AddWall(1100.0, 1000.0, 16.0, 16.0, 2);
  AddWall(1200.0, 1000.0, 16.0, 16.0, 1);
  AddWall(1000.0, 1000.0, 16.0, 16.0, 1);  // under the heroine
  AddBullet(1100.0, 1000.0);
  AddBullet(1200.0, 1000.0);
  AddBullet(1000.0, 1000.0);  // hits her and the wall: removed once, by her
  CheckCollisions();
  EXPECT_EQ(Count(PoolKind::EnemyBullet), 1);
  EXPECT_EQ(EnemyBulletActive()[0], 1);
  EXPECT_EQ(LeaderHitPoints(), 85);
}

// KillEnemy on a freed slot, on -1 or on the pool's capacity changes nothing: one enemy remains
// and no experience is given.
TEST_F(CollisionTest, KillEnemyLeavesAFreeSlotAlone) {
  Place(EnemyType::Trooper, 1100.0, 1000.0);
  const int gone = Place(EnemyType::Trooper, 1200.0, 1000.0);
  FreeSlot(PoolKind::Enemy, gone);
  KillEnemy(gone);
  KillEnemy(-1);
  KillEnemy(kEnemyCapacity);
  EXPECT_EQ(Count(PoolKind::Enemy), 1);
  EXPECT_EQ(run.experience, 0);
}

}  // namespace

// Hives and spawners: the spawn period, where troopers appear, knock-downs and getting up again.
#include "combat/generators.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "combat/effects.h"
#include "combat/enemy_update.h"
#include "combat_fixture.h"

namespace {

using GeneratorTest = CombatTest;

// Where SpawnTrooperNear puts its candidate for a draw: below, left, above, right.
struct Point {
  double x;
  double y;
};
Point Candidate(int draw, double x, double y, double offsetX, double offsetY) {
  switch (draw % 4) {
    case 0: return {x, y + offsetY};
    case 1: return {x - offsetX, y};
    case 2: return {x, y - offsetY};
    default: return {x + offsetX, y};
  }
}

int CountType(int type) {
  int count = 0;
  for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
    if (EnemyActive()[slot] == 1 && enemies.type[slot] == type) count += 1;
  }
  return count;
}

TEST_F(GeneratorTest, TheSpawnPeriodShrinksWithStageAndDifficulty) {
  struct Case {
    int stage;
    int difficulty;
    int period;
  };
  const Case cases[] = {{1, 1, 26}, {1, 3, 22}, {4, 2, 18}, {7, 1, 14}, {7, 3, 10}};
  for (const Case& c : cases) {
    run.stage = c.stage;
    run.difficulty = c.difficulty;
    EXPECT_EQ(GeneratorSpawnPeriod(), c.period) << c.stage << " " << c.difficulty;
  }
}

TEST_F(GeneratorTest, ACandidateSideComesFromOneDrawAndTheFirstFreeOneGetsATrooper) {
  for (const unsigned int seed : {11u, 12u, 13u, 14u}) {
    SCOPED_TRACE(seed);
    ClearAllPools();
    const std::vector<int> draws = RandSequence(seed, 2);
    SpawnTrooperNear(1000, 1000, 40, 50);
    ASSERT_EQ(Count(PoolKind::Enemy), 1);
    const Point expected = Candidate(draws[0], 1000, 1000, 40, 50);
    EXPECT_EQ(enemies.x[0], expected.x);
    EXPECT_EQ(enemies.y[0], expected.y);
    EXPECT_EQ(enemies.type[0], EnemyType::Trooper);
    EXPECT_EQ(enemies.role[0], EnemyRole::Member);
    EXPECT_EQ(enemies.group[0], 0);
    EXPECT_EQ(std::rand(), draws[1]);
  }
}

TEST_F(GeneratorTest, BlockedSidesAreDrawnAgainUntilAFreeOneComes) {
  // Walls (either layer) cover every side but the one to the right.
  AddWall(1000.0, 1080.0, 16.0, 16.0, 1);
  AddWall(920.0, 1000.0, 16.0, 16.0, 2);
  AddWall(1000.0, 920.0, 16.0, 16.0, 1);
  for (const unsigned int seed : {21u, 22u, 23u}) {
    SCOPED_TRACE(seed);
    if (Count(PoolKind::Enemy) == 1) {
      // Slot 0 is looked at even in an empty pool: move the old trooper's record out of the way.
      FreeSlot(PoolKind::Enemy, 0);
      enemies.x[0] = -1000.0;
    }
    const std::vector<int> draws = RandSequence(seed, 11);
    int used = 1;
    while (used <= 10 && draws[used - 1] % 4 != 3) ++used;
    ASSERT_LE(used, 10) << "a seed whose first ten draws reach the free side";
    SpawnTrooperNear(1000, 1000, 80, 80);
    ASSERT_EQ(Count(PoolKind::Enemy), 1);
    EXPECT_EQ(enemies.x[0], 1080.0);
    EXPECT_EQ(enemies.y[0], 1000.0);
    EXPECT_EQ(std::rand(), draws[used]) << "one draw per try, none after the trooper is placed";
  }
}

class WalledInGeneratorTest : public GeneratorTest {
 protected:
  void SetUp() override {
    GeneratorTest::SetUp();
    // Below, left and above a point at (1000, 1000) are walled off for offsets of 80.
    AddWall(1000.0, 1080.0, 16.0, 16.0);
    AddWall(920.0, 1000.0, 16.0, 16.0);
    AddWall(1000.0, 920.0, 16.0, 16.0);
  }
};

TEST_F(WalledInGeneratorTest, WallsOnAllFourSidesPlaceNothingAfterTenDraws) {
  // The trooper's clearance is 8 px: this wall's edge is 7.5 px from the point to the right.
  AddWall(1080.0 + 23.5, 1000.0, 16.0, 16.0);
  const std::vector<int> draws = RandSequence(31, 11);
  SpawnTrooperNear(1000, 1000, 80, 80);
  EXPECT_EQ(Count(PoolKind::Enemy), 0);
  EXPECT_EQ(std::rand(), draws[10]);
}

TEST_F(WalledInGeneratorTest, EverySlotUpToTheHighestBlocksWithItsSpriteBoxLiveOrNot) {
  // A trooper that stood right of the point and was removed, between two live ones.
  Place(EnemyType::Trooper, 3000.0, 3000.0);
  const int gone = Place(EnemyType::Trooper, 1080.0, 1010.0);
  const int live = Place(EnemyType::Trooper, 3100.0, 3000.0);
  FreeSlot(PoolKind::Enemy, gone);
  std::srand(61);
  SpawnTrooperNear(1000, 1000, 80, 80);
  EXPECT_EQ(Count(PoolKind::Enemy), 2) << "the removed trooper's record still covers the point";
  // Once no slot above it is in use, the old record is no longer looked at.
  FreeSlot(PoolKind::Enemy, live);
  std::srand(61);
  SpawnTrooperNear(1000, 1000, 80, 80);
  ASSERT_EQ(Count(PoolKind::Enemy), 2);
  EXPECT_EQ(enemies.x[gone], 1080.0);
  EXPECT_EQ(enemies.y[gone], 1000.0);
}

TEST_F(WalledInGeneratorTest, ALiveEnemyBlocksWithItsSpriteBoxNotItsHitBox) {
  // The only open candidate is (1080, 1000); the clearance is 8 px. A trooper is drawn 16 x 24 px
  // each way about a hit box of 8 x 8, a core 32 x 48 about 24 x 32, a hive 64 x 64 about 64 x 64.
  struct Case {
    int type;
    double offsetX;  // from the candidate
    double offsetY;
    bool blocks;
  };
  const Case cases[] = {
      {EnemyType::Trooper, 23.5, 0.0, true},  {EnemyType::Trooper, 24.0, 0.0, false},
      {EnemyType::Trooper, 0.0, -31.5, true}, {EnemyType::Trooper, 0.0, -32.0, false},
      {EnemyType::Core, 0.0, 55.5, true},     {EnemyType::Core, 0.0, 56.0, false},
      {EnemyType::Hive, 71.5, 0.0, true},     {EnemyType::Hive, 72.0, 0.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " at " << c.offsetX << "," << c.offsetY);
    // Nothing but this enemy: the records of the case before are moved far off.
    for (int slot = 0; slot <= 1; ++slot) {
      if (EnemyActive()[slot] == 1) FreeSlot(PoolKind::Enemy, slot);
      enemies.x[slot] = -1000.0;
    }
    const int blocker = Place(c.type, 1080.0 + c.offsetX, 1000.0 + c.offsetY);
    ASSERT_EQ(blocker, 0);
    std::srand(61);  // draws the open side within ten tries
    SpawnTrooperNear(1000, 1000, 80, 80);
    EXPECT_EQ(Count(PoolKind::Enemy), c.blocks ? 1 : 2);
  }
}

TEST_F(GeneratorTest, AGeneratorsOwnSpriteDoesNotBlockItsSpawnPoints) {
  const int hive = Place(EnemyType::Hive, 1000.0, 1000.0, EnemyRole::Leader, 1);
  const int spawner = Place(EnemyType::Spawner, 2000.0, 2000.0, EnemyRole::Member, 1);
  std::srand(71);
  SpawnTrooperNear(static_cast<int>(enemies.x[hive]), static_cast<int>(enemies.y[hive]), 80, 80);
  SpawnTrooperNear(static_cast<int>(enemies.x[spawner]), static_cast<int>(enemies.y[spawner]), 40, 50);
  EXPECT_EQ(Count(PoolKind::Enemy), 4);
}

TEST_F(GeneratorTest, AFullPoolStillSpendsTheDrawAndPlacesNothing) {
  for (int i = 0; i < kEnemyCapacity; ++i) {
    CreateEnemy(EnemyType::Trooper, 5, 30, 2041, EnemyRole::Member, 0, 3, 0, 0, 1, 1.0, 5000.0 + 20.0 * i, 0.0, 8.0,
                8.0);
  }
  const std::vector<int> draws = RandSequence(81, 2);
  SpawnTrooperNear(1000, 1000, 80, 80);
  EXPECT_EQ(Count(PoolKind::Enemy), kEnemyCapacity);
  EXPECT_EQ(std::rand(), draws[1]);
}

TEST_F(GeneratorTest, AHiveInViewSpawnsOnItsSecondFrameAndThenEveryPeriod) {
  run.stage = 7;
  run.difficulty = 3;  // period 10
  // Far from the heroine so that its troopers stay near it while chasing.
  player.x = 1350.0;
  player.y = 1000.0;
  const int hive = Place(EnemyType::Hive, 800.0, 800.0, EnemyRole::Leader, 1);
  std::srand(3);
  std::vector<int> troopersAfter;
  for (int frame = 1; frame <= 22; ++frame) {
    UpdateEnemies();
    troopersAfter.push_back(CountType(EnemyType::Trooper));
  }
  EXPECT_EQ(troopersAfter[0], 0);
  EXPECT_EQ(troopersAfter[1], 1);
  EXPECT_EQ(troopersAfter[10], 1);
  EXPECT_EQ(troopersAfter[11], 2);
  EXPECT_EQ(troopersAfter[21], 3);
  EXPECT_EQ(enemies.timer[hive], 2);
  // A trooper made during the pass acts in that same pass: the first one has lived 21 frames.
  EXPECT_EQ(enemies.timer[1], 21);
}

TEST_F(GeneratorTest, AHiveOutsideTheViewWaits) {
  const int hive = Place(EnemyType::Hive, 1000.0, 1501.0, EnemyRole::Leader, 1);
  enemies.timer[hive] = 1;
  UpdateEnemies();
  EXPECT_EQ(Count(PoolKind::Enemy), 1);
  EXPECT_EQ(enemies.timer[hive], 1);
}

TEST_F(GeneratorTest, AStandingSpawnerGlowsEveryFrameInViewAndSpawnsBesideItself) {
  const int spawner = Place(EnemyType::Spawner, 1000.0, 1100.0, EnemyRole::Member, 1);
  player.x = 3000.0;  // keep its troopers away from the spawn points
  const std::vector<int> draws = RandSequence(51, 1);
  UpdateEnemies();
  ASSERT_EQ(Count(PoolKind::Effect), 1);
  EXPECT_EQ(effects.imageSlot[0], 3003);
  EXPECT_EQ(effects.layer[0], 1);
  EXPECT_EQ(effects.x[0], 1000.0);
  EXPECT_EQ(effects.y[0], 1100.0);
  EXPECT_EQ(Count(PoolKind::Enemy), 1);
  UpdateEnemies();
  ASSERT_EQ(Count(PoolKind::Enemy), 2);
  // The new trooper has already taken its first step in the same pass.
  const Point expected = Candidate(draws[0], 1000, 1100, 40, 50);
  EXPECT_EQ(enemies.timer[1], 1);
  EXPECT_NEAR(enemies.x[1], expected.x + 1.0, 0.01);
  EXPECT_NEAR(enemies.y[1], expected.y, 0.1);
  EXPECT_EQ(enemies.timer[spawner], 2);
  // Out of view a standing spawner neither glows nor counts.
  ClearAllPools();
  const int far = Place(EnemyType::Spawner, 1000.0, 1501.0, EnemyRole::Member, 1);
  UpdateEnemies();
  EXPECT_EQ(Count(PoolKind::Effect), 0);
  EXPECT_EQ(enemies.timer[far], 0);
}

TEST_F(GeneratorTest, ASpawnerBelowTenThousandHitPointsGoesDownAndGetsUp899FramesLater) {
  run.difficulty = 2;
  const int spawner = Place(EnemyType::Spawner, 1000.0, 1100.0, EnemyRole::Member, 1);
  enemies.timer[spawner] = 5;  // not a spawning frame
  enemies.hitPoints[spawner] = 10000;
  UpdateEnemies();
  EXPECT_EQ(enemies.down[spawner], 0) << "10000 is still standing";
  enemies.hitPoints[spawner] = 9999;
  const int effectsBefore = Count(PoolKind::Effect);
  run.experience = 0;
  UpdateEnemies();
  EXPECT_EQ(enemies.state[spawner], SpawnerState::Down);
  EXPECT_EQ(enemies.down[spawner], 1);
  EXPECT_EQ(enemies.imageSlot[spawner], 0);
  EXPECT_EQ(enemies.timer[spawner], 1);
  EXPECT_EQ(run.experience, 0);
  EXPECT_EQ(EnemyActive()[spawner], 1);
  // The glow, then the big blast where it stood.
  ASSERT_EQ(Count(PoolKind::Effect), effectsBefore + 2);
  const int blast = poolCounters[PoolKind::Effect].highestUsed;
  EXPECT_EQ(effects.imageSlot[blast], 1101);
  EXPECT_EQ(effects.x[blast], 1000.0);

  // Down, it glows and counts even far outside the view, and spawns nothing.
  run.cameraX = 5000.0;
  for (int frame = 1; frame <= 897; ++frame) {
    const int glowsBefore = Count(PoolKind::Effect);
    UpdateEnemies();
    ASSERT_EQ(Count(PoolKind::Effect), glowsBefore + 1) << frame;
    ASSERT_EQ(Count(PoolKind::Enemy), 1) << frame;
    UpdateEffects();
  }
  EXPECT_EQ(enemies.timer[spawner], 898);
  EXPECT_EQ(enemies.down[spawner], 1);
  UpdateEnemies();
  EXPECT_EQ(enemies.state[spawner], SpawnerState::Down);
  UpdateEnemies();  // the 899th frame after the one it fell in
  EXPECT_EQ(enemies.state[spawner], SpawnerState::Active);
  EXPECT_EQ(enemies.down[spawner], 0);
  EXPECT_EQ(enemies.timer[spawner], 0);
  EXPECT_EQ(enemies.imageSlot[spawner], 3002);
  EXPECT_EQ(enemies.hitPoints[spawner], 10300);
}

}  // namespace

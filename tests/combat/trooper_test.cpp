// The trooper: the activation box, chasing and wandering, the volley, and stepping around the
// heroine, walls and other enemies.
#include "combat/trooper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "combat/enemy_grid.h"
#include "combat/enemy_removal.h"
#include "combat/enemy_update.h"
#include "combat/enemy_view.h"
#include "combat_fixture.h"

namespace {

class TrooperTest : public CombatTest {
 protected:
  // A trooper at NORMAL (speed 1.0, hit box 8 x 8).
  static int Trooper(double x, double y) { return Place(EnemyType::Trooper, x, y); }
  // Walking straight on in a fixed direction for its next step.
  static void Wander(int slot, int facing) {
    enemies.state[slot] = TrooperState::Wander;
    enemies.facing[slot] = facing;
  }
};

TEST_F(TrooperTest, OnlyATrooperInsideTheActivationBoxActs) {
  struct Case {
    double x;
    double y;
    bool acts;
  };
  // The camera's fraction is dropped: distances count from (1000, 1000).
  run.cameraX = 1000.9;
  run.cameraY = 1000.9;
  const Case cases[] = {
      {1400.0, 1000.0, true},  {1401.0, 1000.0, false}, {600.0, 1000.0, true},  {599.0, 1000.0, false},
      {1000.0, 1500.0, true},  {1000.0, 1501.0, false}, {1000.0, 500.0, true},  {1000.0, 499.0, false},
      {1400.5, 1000.0, false}, {1400.0, 1500.0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    ClearAllPools();
    const int slot = Trooper(c.x, c.y);
    enemies.timer[slot] = 7;
    enemies.animCounter[slot] = 3;
    EXPECT_EQ(EnemyInView(slot), c.acts);
    UpdateEnemies();
    EXPECT_EQ(enemies.timer[slot], c.acts ? 8 : 7);
    EXPECT_EQ(enemies.animCounter[slot], c.acts ? 4 : 3);
    EXPECT_EQ(enemies.x[slot] != c.x || enemies.y[slot] != c.y, c.acts);
  }
}

TEST_F(TrooperTest, AChasingTrooperWalksStraightAtTheHeroineAndFacesHer) {
  struct Case {
    double x;  // the heroine stands at (1000, 1000)
    double y;
    int facing;
  };
  const Case cases[] = {
      {1100.0, 1000.0, 180},  // right of her
      {900.0, 1000.0, 0},
      {1000.0, 900.0, 90},    // above her: walks down
      {1000.0, 1100.0, 269},  // below her: -90.00002 degrees, plus 360, truncated
      {1100.0, 1100.0, 224},  // -135.00004 + 360
      {900.0, 1100.0, 314},   // -45.00001 + 360
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x << ", " << c.y << ")");
    ClearAllPools();
    const int slot = Trooper(c.x, c.y);
    UpdateTrooper(slot);
    EXPECT_EQ(enemies.facing[slot], c.facing);
    const double angle = std::atan2(1000.0 - c.y, 1000.0 - c.x);
    EXPECT_DOUBLE_EQ(enemies.velocityX[slot], std::cos(angle));
    EXPECT_DOUBLE_EQ(enemies.velocityY[slot], std::sin(angle));
    EXPECT_DOUBLE_EQ(enemies.x[slot], c.x + std::cos(angle));
    EXPECT_DOUBLE_EQ(enemies.y[slot], c.y + std::sin(angle));
  }
}

TEST_F(TrooperTest, SpeedGrowsWithDifficulty) {
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    ClearAllPools();
    run.difficulty = difficulty;
    const int slot = Trooper(1100.0, 1000.0);
    UpdateTrooper(slot);
    EXPECT_NEAR(enemies.x[slot], 1100.0 - (0.9 + 0.1 * difficulty), 1e-12) << difficulty;
  }
}

TEST_F(TrooperTest, TheVolleyComesOnTheThirtyFirstChaseFrameFromTheNewPosition) {
  struct Case {
    int difficulty;
    int bullets;
  };
  for (const Case c : {Case{1, 1}, Case{2, 1}, Case{3, 3}}) {
    SCOPED_TRACE(c.difficulty);
    ClearAllPools();
    run.difficulty = c.difficulty;
    const int slot = Trooper(1200.0, 1000.0);
    for (int frame = 1; frame <= 30; ++frame) UpdateTrooper(slot);
    ASSERT_EQ(Count(PoolKind::EnemyBullet), 0);
    UpdateTrooper(slot);
    ASSERT_EQ(Count(PoolKind::EnemyBullet), c.bullets);
    for (int bullet = 0; bullet < c.bullets; ++bullet) {
      EXPECT_EQ(enemyBullets.x[bullet], enemies.x[slot]);
      EXPECT_EQ(enemyBullets.y[bullet], enemies.y[slot]);
      EXPECT_EQ(enemyBullets.speed[bullet], 1.0);
    }
    // Straight at her, then 20 degrees to either side, in that order.
    EXPECT_EQ(enemyBullets.moveAngle[0], 180);
    if (c.bullets == 3) {
      EXPECT_EQ(enemyBullets.moveAngle[1], 160);
      EXPECT_EQ(enemyBullets.moveAngle[2], 200);
    }
    for (int frame = 32; frame <= 180; ++frame) UpdateTrooper(slot);
    EXPECT_EQ(Count(PoolKind::EnemyBullet), c.bullets) << "one volley per chase";
  }
}

TEST_F(TrooperTest, AWanderingTrooperDoesNotFireAtTimerThirty) {
  const int slot = Trooper(1200.0, 1000.0);
  Wander(slot, 90);
  enemies.timer[slot] = 30;
  UpdateTrooper(slot);
  EXPECT_EQ(Count(PoolKind::EnemyBullet), 0);
  EXPECT_EQ(enemies.timer[slot], 31);
}

TEST_F(TrooperTest, AfterChasingItWandersOffWithinNinetyDegreesUsingOneRandomDraw) {
  for (const unsigned int seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    SCOPED_TRACE(seed);
    ClearAllPools();
    // Right of the heroine: it faces 180, so any turn stays inside 0..359 ...
    const int slot = Trooper(1300.0, 1000.0);
    // ... and one to her left faces 0, so a turn to the left wraps to 270..359.
    const int wrapping = Trooper(700.0, 1000.0);
    enemies.timer[slot] = 179;
    enemies.timer[wrapping] = 179;
    enemies.animCounter[slot] = 179;
    const std::vector<int> draws = RandSequence(seed, 3);
    UpdateEnemies();
    const int turn = draws[0] % 181 - 90;
    const int wrappingTurn = draws[1] % 181 - 90;
    EXPECT_EQ(enemies.facing[slot], 180 + turn);
    EXPECT_EQ(enemies.facing[wrapping], (wrappingTurn + 360) % 360);
    EXPECT_EQ(enemies.state[slot], TrooperState::Wander);
    EXPECT_EQ(enemies.timer[slot], 0);
    EXPECT_EQ(enemies.animCounter[slot], 0);
    EXPECT_EQ(std::rand(), draws[2]) << "exactly one draw per trooper";
  }
}

TEST_F(TrooperTest, AWanderingTrooperWalksItsFacingAndChasesAgainAfter120Frames) {
  const int slot = Trooper(1200.0, 1000.0);
  Wander(slot, 90);
  for (int frame = 1; frame <= 119; ++frame) UpdateTrooper(slot);
  EXPECT_EQ(enemies.state[slot], TrooperState::Wander);
  EXPECT_NEAR(enemies.x[slot], 1200.0, 1e-3);
  EXPECT_NEAR(enemies.y[slot], 1119.0, 1e-9);
  EXPECT_EQ(enemies.timer[slot], 119);
  UpdateTrooper(slot);
  EXPECT_EQ(enemies.state[slot], TrooperState::Chase);
  EXPECT_EQ(enemies.timer[slot], 0);
  EXPECT_EQ(enemies.animCounter[slot], 0);
  EXPECT_EQ(enemies.facing[slot], 90) << "the facing is only renewed by the next chase step";
}

TEST_F(TrooperTest, ADiagonalStepIntoAWallLosesItsHorizontalPartFirst) {
  player.x = 2000.0;  // out of the way
  struct Case {
    double wallX;  // the trooper stands at (1000, 1000) walking down-right; walls 32 x 32
    double wallY;
    double movedX;
    double movedY;
  };
  const double stepX = std::cos(45 * 3.141592 / 180);
  const double stepY = std::sin(45 * 3.141592 / 180);
  const Case cases[] = {
      {1024.0, 1000.0, 0.0, stepY},    // wall to its right: slides straight down
      {1000.0, 1024.0, 0.0, 0.0},      // wall below: stops completely
      {1024.0, 1024.0, 0.0, stepY},    // only the diagonal reaches the corner wall, yet x is dropped
      {1025.0, 1000.0, stepX, stepY},  // a gap wider than the step: walks on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "wall at (" << c.wallX << ", " << c.wallY << ")");
    ClearAllPools();
    const int slot = Trooper(1000.0, 1000.0);
    Wander(slot, 45);
    AddWall(c.wallX, c.wallY, 16.0, 16.0, 2);  // walkers stop at either layer
    UpdateTrooper(slot);
    EXPECT_NEAR(enemies.x[slot] - 1000.0, c.movedX, 1e-12);
    EXPECT_NEAR(enemies.y[slot] - 1000.0, c.movedY, 1e-12);
  }
}

// The rule for one box, as it reads: the horizontal part goes when the whole step ends inside,
// then the vertical part when what is left still ends inside.
void BlockLiterally(double x, double y, double& velocityX, double& velocityY, double boxX, double boxY, double half) {
  const auto endsInside = [&] {
    return std::fabs(x + velocityX - boxX) < 8.0 + half && std::fabs(y + velocityY - boxY) < 8.0 + half;
  };
  if (velocityX != 0.0 && endsInside()) velocityX = 0.0;
  if (velocityY != 0.0 && endsInside()) velocityY = 0.0;
}

TEST_F(TrooperTest, AStepAgainstOneBoxLosesExactlyWhatTheRuleTakes) {
  // Every heading, against a wall or another trooper placed all around it, touching, overlapping
  // and a hair apart.
  player.x = 3000.0;  // out of the way
  int blockedSteps = 0;
  int partlyBlockedSteps = 0;
  for (const bool wall : {true, false}) {
    for (double offsetX = -26.0; offsetX <= 26.0; offsetX += 1.625) {
      for (double offsetY = -26.0; offsetY <= 26.0; offsetY += 1.625) {
        ClearAllPools();
        const double boxX = 1000.0 + offsetX;
        const double boxY = 1000.0 + offsetY;
        if (wall) {
          AddWall(boxX, boxY, 8.0, 8.0, 2);
        } else if (!(std::fabs(offsetX) < 16.0 && std::fabs(offsetY) < 16.0)) {
          Trooper(boxX, boxY);  // a trooper is never made over another, so only those clear of it
        } else {
          continue;
        }
        const int slot = Trooper(1000.0, 1000.0);
        for (int facing = 0; facing < 360; facing += 5) {
          enemies.x[slot] = 1000.0;
          enemies.y[slot] = 1000.0;
          enemies.timer[slot] = 0;
          Wander(slot, facing);
          double velocityX = std::cos(facing * 3.141592 / 180.0);
          double velocityY = std::sin(facing * 3.141592 / 180.0);
          BlockLiterally(1000.0, 1000.0, velocityX, velocityY, boxX, boxY, 8.0);
          UpdateTrooper(slot);
          ASSERT_EQ(enemies.x[slot], 1000.0 + velocityX) << "facing " << facing << " box at " << offsetX << ", " << offsetY;
          ASSERT_EQ(enemies.y[slot], 1000.0 + velocityY) << "facing " << facing << " box at " << offsetX << ", " << offsetY;
          if (velocityX == 0.0 && velocityY == 0.0) blockedSteps += 1;
          if ((velocityX == 0.0) != (velocityY == 0.0)) partlyBlockedSteps += 1;
        }
      }
    }
  }
  EXPECT_GT(blockedSteps, 1000);
  EXPECT_GT(partlyBlockedSteps, 1000);
}

// From each of the four sides, a trooper walking a few tiles through the open at a wall stops
// with its box against the wall's near side.
TEST_F(TrooperTest, OneWalkingAtAWallStopsAgainstItsNearSideFromEachOfFourSides) {
  player.x = 3000.0;  // out of the way
  struct Case {
    int facing;  // walking from (1000, 1000), one pixel a frame
    double wallX;  // walls 32 x 32, a few tiles ahead
    double wallY;
    double stopX;  // where its 16 x 16 box meets the wall
    double stopY;
  };
  const Case cases[] = {
      {0, 1100.0, 1000.0, 1076.0, 1000.0},
      {90, 1000.0, 1100.0, 1000.0, 1076.0},
      {180, 900.0, 1000.0, 924.0, 1000.0},
      {270, 1000.0, 900.0, 1000.0, 924.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "facing " << c.facing);
    ClearAllPools();
    const int slot = Trooper(1000.0, 1000.0);
    AddWall(c.wallX, c.wallY, 16.0, 16.0, 2);
    Wander(slot, c.facing);
    for (int frame = 0; frame < 110; ++frame) UpdateTrooper(slot);
    // Its heading's rounded pi lets it drift a hair sideways; a step is a whole pixel.
    EXPECT_NEAR(enemies.x[slot], c.stopX, 1e-3);
    EXPECT_NEAR(enemies.y[slot], c.stopY, 1e-3);
  }
}

TEST_F(TrooperTest, ItStopsAtTheHeroinesBodyBoxInsteadOfWalkingThroughHer) {
  // Her body box is 4 x 4 and the trooper's 8 x 8: centres 12 px apart just touch.
  const int slot = Trooper(1012.5, 1000.0);
  UpdateTrooper(slot);
  EXPECT_EQ(enemies.x[slot], 1012.5);
  EXPECT_EQ(enemies.velocityX[slot], 0.0);
  // From farther away it walks up to her.
  ClearAllPools();
  const int far = Trooper(1013.0, 1000.0);
  UpdateTrooper(far);
  EXPECT_EQ(enemies.x[far], 1012.0);
}

TEST_F(TrooperTest, OtherLiveEnemiesBlockItAndAKnockedDownSpawnerStillDoes) {
  struct Case {
    const char* name;
    int spawnerActive;
    int spawnerDown;
    bool moves;
  };
  const Case cases[] = {
      {"standing spawner", 1, 0, false},
      {"knocked-down spawner", 1, 1, false},
      {"removed spawner", 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllPools();
    // Chasing left towards her; the spawner's 16 x 24 hit box ends half a pixel in front of it.
    const int spawner = Place(EnemyType::Spawner, 1075.5, 1000.0);
    const int slot = Trooper(1100.0, 1000.0);
    enemies.down[spawner] = c.spawnerDown;
    if (c.spawnerActive == 0) FreeSlot(PoolKind::Enemy, spawner);
    UpdateTrooper(slot);
    EXPECT_EQ(enemies.x[slot], c.moves ? 1099.0 : 1100.0);
    EXPECT_NEAR(enemies.y[slot], 1000.0, 1e-12);
  }
}

TEST_F(TrooperTest, AHeldTrooperWalksOnOnceWhatHeldItIsGoneAndNotBefore) {
  // The trooper walks straight right from (1100, 1000), its right edge at 1108; what holds it
  // starts half a pixel beyond that. After one held step the scene changes, and the next step
  // meets the scene as it now is.
  enum Holder { AnotherTrooper, AWall, TheHeroine };
  struct Case {
    const char* name;
    Holder holder;
    void (*change)(int holderSlot);
    bool walksOn;
  };
  const Case cases[] = {
      {"nothing changes", AnotherTrooper, [](int) {}, false},
      {"the trooper in front is killed", AnotherTrooper, [](int holder) { KillEnemy(holder); }, true},
      {"the trooper in front steps aside", AnotherTrooper,
       [](int holder) {
         enemies.y[holder] = 1040.0;
         PlaceEnemyInGrid(holder);
       },
       true},
      {"the trooper in front is killed, a wall stands there", AnotherTrooper,
       [](int holder) {
         KillEnemy(holder);
         AddWall(1112.5, 1000.0, 4.0, 4.0);
       },
       false},
      {"the wall in front is taken away", AWall, [](int holder) { FreeSlot(PoolKind::Wall, holder); }, true},
      {"the heroine stands still", TheHeroine, [](int) {}, false},
      {"the heroine steps back", TheHeroine, [](int) { player.x = 1200.0; }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClearAllPools();
    player.x = 1000.0;  // behind it
    int holder = 0;
    switch (c.holder) {
      case AnotherTrooper: holder = Trooper(1116.5, 1000.0); break;
      case AWall: holder = AddWall(1112.5, 1000.0, 4.0, 4.0); break;
      case TheHeroine: player.x = 1112.5; break;
    }
    const int slot = Trooper(1100.0, 1000.0);
    Wander(slot, 0);  // a step of exactly (1, 0)
    UpdateTrooper(slot);
    ASSERT_EQ(enemies.x[slot], 1100.0) << "held on the first step";
    ASSERT_EQ(enemies.y[slot], 1000.0);
    c.change(holder);
    UpdateTrooper(slot);
    EXPECT_EQ(enemies.x[slot], c.walksOn ? 1101.0 : 1100.0);
  }
}

TEST_F(TrooperTest, AHeldTrooperFacesHerExactlyAsItsAimSays) {
  // Standing over her body box, the trooper is held on both axes whichever way it aims; as she
  // moves about inside its box, its facing must still be the whole degrees of its exact aim.
  const int slot = Trooper(1000.0, 1000.0);
  for (double offsetX = -11.0; offsetX <= 11.0; offsetX += 0.37) {
    for (double offsetY = -11.0; offsetY <= 11.0; offsetY += 0.41) {
      player.x = 1000.0 + offsetX;
      player.y = 1000.0 + offsetY;
      enemies.state[slot] = TrooperState::Chase;
      enemies.timer[slot] = 0;
      UpdateTrooper(slot);
      ASSERT_EQ(enemies.x[slot], 1000.0) << offsetX << ", " << offsetY;
      ASSERT_EQ(enemies.y[slot], 1000.0);
      double degrees = std::atan2(offsetY, offsetX) * 180.0 / 3.141592;
      if (degrees < 0.0) degrees += 360.0;
      ASSERT_EQ(enemies.facing[slot], static_cast<int>(degrees)) << offsetX << ", " << offsetY;
      ASSERT_EQ(enemies.velocityX[slot], 0.0);
      ASSERT_EQ(enemies.velocityY[slot], 0.0);
    }
  }
}

}  // namespace

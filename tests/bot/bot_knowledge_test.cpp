// What each profile knows: the expert reads the party and the structures as they are; the human
// knows the hit points the HUD showed and the structures as the screen last showed them.
#include "bot/bot_knowledge.h"

#include <gtest/gtest.h>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "bot/bot_sight.h"
#include "bot/bot_state.h"
#include "combat/enemy.h"
#include "player/heroine_table.h"

namespace {

class BotKnowledgeTest : public testing::Test {
 protected:
  void SetUp() override {
    bot = BotState{};
    bot.profile = BotProfile::Human;
    ForgetKnowledge();
    ClearAllPools();
    run.stage = 3;
    run.stageClock = 100;
    run.partyOrder[0] = 1;
    run.partyOrder[1] = 2;
    run.partyOrder[2] = 3;
    run.leaderSlot = 1;
    for (int heroine = 1; heroine <= kHeroineCount; ++heroine) heroineTable[heroine].hitPoints = 100;
    LookFrom(400.0, 400.0);
  }

  // The other tests of the bot expect the expert with nothing remembered.
  void TearDown() override {
    bot = BotState{};
    ForgetKnowledge();
    ClearAllPools();
  }

  void Place(int slot, int type, double x, double y) {
    enemies.type[slot] = type;
    enemies.x[slot] = x;
    enemies.y[slot] = y;
    enemies.down[slot] = 0;
    MarkSlotClaimed(PoolKind::Enemy, slot);
  }

  // A frame seen with the camera here.
  void LookFrom(double x, double y) {
    run.cameraX = x;
    run.cameraY = y;
    run.stageClock += 1;
    LookAtEnemies();
    LookAtStructures();
  }
};

TEST_F(BotKnowledgeTest, AStructureFallenOffScreenStandsForTheHumanUntilSeen) {
  Place(0, EnemyType::Spawner, 2100.0, 2000.0);
  Place(1, EnemyType::Gate, 3000.0, 3000.0);
  Place(2, EnemyType::Hive, 2000.0, 2000.0);
  LookFrom(400.0, 400.0);  // the stage is learnt as placed
  EXPECT_EQ(KnownStandingStructures(), 3);

  enemies.down[0] = 1;  // the spawner is knocked down, the gate opens, the hive falls
  FreeSlot(PoolKind::Enemy, 1);
  FreeSlot(PoolKind::Enemy, 2);
  LookFrom(400.0, 400.0);
  EXPECT_FALSE(KnownDown(0));
  EXPECT_FALSE(KnownStanding(1)) << "a lock's fall tells which gate opened";
  EXPECT_TRUE(KnownStanding(2));
  EXPECT_EQ(KnownType(2), EnemyType::Hive);
  EXPECT_EQ(KnownStandingStructures(), 2);
  EXPECT_GE(KnownEnemySlotsEnd(), 3) << "the hive's slot, above every slot in use, is still asked about";

  bot.profile = BotProfile::Expert;
  EXPECT_TRUE(KnownDown(0));
  EXPECT_FALSE(KnownStanding(2));
  EXPECT_EQ(KnownEnemySlotsEnd(), 1);
  bot.profile = BotProfile::Human;

  LookFrom(2000.0, 2000.0);  // now on screen
  EXPECT_FALSE(KnownStanding(2));
  EXPECT_TRUE(KnownDown(0));
  enemies.down[0] = 0;  // up again, seen
  LookFrom(2000.0, 2000.0);
  EXPECT_FALSE(KnownDown(0));
  EXPECT_EQ(KnownStandingStructures(), 1);
}

TEST_F(BotKnowledgeTest, ASlotTakenByATrooperOffScreenShowsOnceTheTrooperIsSeen) {
  Place(0, EnemyType::Spawner, 2000.0, 2000.0);
  LookFrom(400.0, 400.0);
  FreeSlot(PoolKind::Enemy, 0);
  Place(0, EnemyType::Trooper, 1800.0, 1800.0);
  LookFrom(400.0, 400.0);
  EXPECT_EQ(KnownType(0), EnemyType::Spawner);
  LookFrom(1800.0, 1800.0);
  EXPECT_EQ(KnownType(0), EnemyType::Trooper);
  EXPECT_EQ(KnownStandingStructures(), 0);
}

TEST_F(BotKnowledgeTest, AContinueOrANewStagePutsEveryStructureBackInPlace) {
  Place(0, EnemyType::Core, 2000.0, 2000.0);
  LookFrom(2000.0, 2000.0);
  FreeSlot(PoolKind::Enemy, 0);
  LookFrom(2000.0, 2000.0);
  EXPECT_FALSE(KnownStanding(0));
  Place(0, EnemyType::Core, 2000.0, 2000.0);
  run.stageClock = 0;  // the stage starts again
  LookFrom(400.0, 400.0);
  EXPECT_TRUE(KnownStanding(0));
}

TEST_F(BotKnowledgeTest, HitPointsAreTheLeadersOnTheHudAndTheOthersAsLastSeen) {
  heroineTable[1].hitPoints = 40;
  heroineTable[2].hitPoints = 10;
  LookAtHud();
  EXPECT_EQ(KnownHitPoints(1), 40);
  EXPECT_EQ(KnownHitPoints(2), 100) << "never seen leading since the start";

  run.leaderSlot = 2;
  LookAtHud();
  EXPECT_EQ(KnownHitPoints(2), 10);
  heroineTable[1].hitPoints = 5;  // hit while not leading: not on the HUD
  EXPECT_EQ(KnownHitPoints(1), 40);
  heroineTable[2].hitPoints = 0;
  run.leaderSlot = 3;
  LookAtHud();
  EXPECT_EQ(KnownHitPoints(2), 10);
  LookAtOrderMenu();  // its marks show who is knocked out
  EXPECT_EQ(KnownHitPoints(2), 0);
  EXPECT_EQ(KnownHitPoints(1), 40);

  KnowPartyRestored();
  EXPECT_EQ(KnownHitPoints(1), 100);
  bot.profile = BotProfile::Expert;
  EXPECT_EQ(KnownHitPoints(1), 5);
}

}  // namespace

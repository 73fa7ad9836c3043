/*
 * Checks ResetRun one mode at a time. SetUp dirties the run state, the player, the hit-point table
 * and two pools before each test, so every expectation shows either a value the mode wrote or the
 * dirty value it kept. NewGame, Continue and NextStage each set a different group of fields.
 * ClearPools only empties the pools, and mode numbers outside the four names change nothing.
 * TearDown clears the pools and the run state again, because these are globals the next test would
 * inherit.
 */
#include <gtest/gtest.h>

#include "app/reset_run.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "player/heroine_table.h"
#include "player/player.h"

namespace {

class ResetRunTest : public ::testing::Test {
 protected:
  // Starting from RunState{} clears every field not set below. The values chosen are ones no reset
  // writes; for example, hit points equal the heroine's id, so a kept entry reads 4 for heroine 4.
  void SetUp() override {
    // Everything dirty, so that each reset shows exactly what it writes.
    run = RunState{};
    run.stage = 5;
    run.pauseOpen = run.continueOpen = 1;
    run.clearCountdown = 17;
    run.stageClock = 999;
    run.cycle300 = 123;
    run.bannerOneTimer = run.bannerTwoTimer = 9;
    run.experience = 4321;
    run.specialGauge = 12;
    run.partyOrder[0] = 7;
    run.partyOrder[1] = 8;
    run.partyOrder[2] = 0;
    run.leaderSlot = 3;
    player = Player{};
    player.x = player.y = 1.5;
    player.velocityX = player.velocityY = 2.5;
    player.bodyHalfWidth = player.bodyHalfHeight = player.hitHalfWidth = player.hitHalfHeight = 9.0;
    player.walkCounter = 30;
    player.facing = 225;
    for (int heroine = 1; heroine <= kHeroineCount; ++heroine) heroineTable[heroine].hitPoints = heroine;
    // Claims the lowest free player-shot slot and the lowest free wall slot, so each of those
    // pools has an active count of 1 that a reset has to clear.
    MarkSlotClaimed(PoolKind::PlayerShot, FindFreeSlot(PoolKind::PlayerShot));
    MarkSlotClaimed(PoolKind::Wall, FindFreeSlot(PoolKind::Wall));
  }
  void TearDown() override {
    ClearAllPools();
    run = RunState{};
  }

  // A pool counts as empty when its active count is 0 and FindFreeSlot gives back slot 0 again,
  // which means the slot claimed in SetUp was freed.
  static bool PoolsEmpty() {
    for (int kind : {PoolKind::PlayerShot, PoolKind::Enemy, PoolKind::EnemyBullet, PoolKind::Effect, PoolKind::Wall}) {
      if (poolCounters[kind].activeCount != 0 || FindFreeSlot(kind) != 0) return false;
    }
    return true;
  }
};

// A new game goes back to stage 1, closes the menus, and puts the player and camera together at
// 400,400 with a full gauge of 1000. It keeps the stage clock, experience, facing, every hit point
// and the party order.
TEST_F(ResetRunTest, NewGame) {
  ResetRun(ResetMode::NewGame);
  EXPECT_EQ(run.stage, 1);
  EXPECT_EQ(run.pauseOpen + run.continueOpen + run.clearCountdown + run.cycle300, 0);
  EXPECT_EQ(run.bannerOneTimer + run.bannerTwoTimer, 0);
  EXPECT_EQ(run.stageClock, 999);  // untouched
  EXPECT_EQ(run.experience, 4321);  // a new game keeps the experience
  EXPECT_EQ(player.x, 400.0);
  EXPECT_EQ(player.y, 400.0);
  EXPECT_EQ(run.cameraX, 400.0);
  EXPECT_EQ(run.cameraY, 400.0);
  EXPECT_EQ(player.velocityX, 0.0);
  EXPECT_EQ(player.bodyHalfWidth, 4.0);
  EXPECT_EQ(player.hitHalfHeight, 2.0);
  EXPECT_EQ(player.walkCounter, 0);
  EXPECT_EQ(player.facing, 225);  // never reset
  EXPECT_EQ(run.specialGauge, 1000);
  EXPECT_EQ(heroineTable[4].hitPoints, 4);
  EXPECT_EQ(run.partyOrder[0], 7);
  EXPECT_EQ(run.leaderSlot, 3);
  EXPECT_TRUE(PoolsEmpty());
}

// A continue keeps the stage but restarts its clock at 0. The camera is at 1200,1000, away from
// the player at 300,300. Heroines 1 to 8 are healed to 100 while entry 0 stays at 0, and the party
// goes back to 1,2,3 with slot 1 leading.
TEST_F(ResetRunTest, Continue) {
  ResetRun(ResetMode::Continue);
  EXPECT_EQ(run.stage, 5);
  EXPECT_EQ(run.pauseOpen + run.continueOpen + run.clearCountdown, 0);
  EXPECT_EQ(run.stageClock, 0);
  EXPECT_EQ(run.cycle300, 123);
  EXPECT_EQ(player.x, 300.0);
  EXPECT_EQ(player.y, 300.0);
  EXPECT_EQ(run.cameraX, 1200.0);
  EXPECT_EQ(run.cameraY, 1000.0);
  EXPECT_EQ(player.velocityY, 0.0);
  EXPECT_EQ(player.bodyHalfHeight, 4.0);
  EXPECT_EQ(player.hitHalfWidth, 2.0);
  EXPECT_EQ(player.walkCounter, 0);
  EXPECT_EQ(run.specialGauge, 1000);
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) EXPECT_EQ(heroineTable[heroine].hitPoints, 100);
  EXPECT_EQ(heroineTable[0].hitPoints, 0);
  EXPECT_EQ(run.partyOrder[0], 1);
  EXPECT_EQ(run.partyOrder[1], 2);
  EXPECT_EQ(run.partyOrder[2], 3);
  EXPECT_EQ(run.leaderSlot, 1);
  EXPECT_TRUE(PoolsEmpty());
}

// The next stage moves the player and camera but keeps the velocity, the box sizes and the gauge,
// unlike a new game or a continue.
TEST_F(ResetRunTest, NextStage) {
  ResetRun(ResetMode::NextStage);
  EXPECT_EQ(run.stage, 5);
  EXPECT_EQ(run.pauseOpen + run.continueOpen + run.clearCountdown + run.stageClock, 0);
  EXPECT_EQ(run.cycle300, 123);
  EXPECT_EQ(player.x, 400.0);
  EXPECT_EQ(run.cameraX, 1200.0);
  EXPECT_EQ(run.cameraY, 1000.0);
  EXPECT_EQ(player.velocityX, 2.5);  // untouched
  EXPECT_EQ(player.bodyHalfWidth, 9.0);
  EXPECT_EQ(player.walkCounter, 0);
  EXPECT_EQ(run.specialGauge, 12);
  EXPECT_EQ(run.leaderSlot, 3);
  EXPECT_TRUE(PoolsEmpty());
}

TEST_F(ResetRunTest, ClearPoolsTouchesOnlyThePools) {
  ResetRun(ResetMode::ClearPools);
  EXPECT_TRUE(PoolsEmpty());
  EXPECT_EQ(run.stageClock, 999);
  EXPECT_EQ(player.x, 1.5);
  EXPECT_EQ(run.specialGauge, 12);
}

// Each of these numbers, including the negative one, leaves the stage, the position and the
// claimed wall slot exactly as SetUp left them.
TEST_F(ResetRunTest, OtherModesDoNothing) {
  for (int mode : {0, 5, -1, 99}) {
    ResetRun(mode);
    EXPECT_EQ(run.stage, 5);
    EXPECT_EQ(player.x, 1.5);
    EXPECT_EQ(poolCounters[PoolKind::Wall].activeCount, 1);
  }
}

}  // namespace

// The resets of a game run: which fields each mode sets and which it leaves alone.
#include <gtest/gtest.h>

#include "app/reset_run.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "player/heroine_table.h"
#include "player/player.h"
#include "player/roster.h"

namespace {

// The values 7777 and 7777.5 are written by no reset mode, so any field still holding one of them
// was left alone.
constexpr int kUntouched = 7777;
constexpr double kUntouchedPosition = 7777.5;

// Every field a reset may write, set to a value no reset uses.
void Scramble() {
  run.stage = 5;
  run.pauseOpen = run.continueOpen = run.clearCountdown = 1;
  run.stageClock = run.cycle300 = kUntouched;
  run.bannerOneTimer = run.bannerTwoTimer = kUntouched;
  run.specialGauge = kUntouched;
  run.experience = kUntouched;
  run.cameraX = run.cameraY = kUntouchedPosition;
  // Every party entry is set to 8 so that it differs from the 1,2,3 a continue writes.
  run.partyOrder[0] = run.partyOrder[1] = run.partyOrder[2] = 8;
  run.leaderSlot = 3;
  player.x = player.y = kUntouchedPosition;
  player.velocityX = player.velocityY = kUntouchedPosition;
  player.bodyHalfWidth = player.bodyHalfHeight = kUntouchedPosition;
  player.hitHalfWidth = player.hitHalfHeight = kUntouchedPosition;
  player.walkCounter = 17;
  player.facing = 225;
  // The table is filled before the hit points are set to 3, so its other fields keep their filled
  // values.
  FillHeroineTable();
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) heroineTable[heroine].hitPoints = 3;
  // Slot 4 is claimed in each of the five pools after clearing them. A mode that clears the pools
  // must therefore drop slot 4's flag, the active count and highestUsed.
  ClearAllPools();
  for (const int kind : {PoolKind::PlayerShot, PoolKind::Enemy, PoolKind::EnemyBullet, PoolKind::Effect,
                         PoolKind::Wall}) {
    MarkSlotClaimed(kind, 4);
  }
}

// Checks all three traces of the slot-4 claim for each kind; any one that remains means the pools
// were not cleared.
bool PoolsEmpty() {
  for (const int kind : {PoolKind::PlayerShot, PoolKind::Enemy, PoolKind::EnemyBullet, PoolKind::Effect,
                         PoolKind::Wall}) {
    if (PoolActive(kind)[4] != 0 || poolCounters[kind].activeCount != 0 || poolCounters[kind].highestUsed != 0) {
      return false;
    }
  }
  return true;
}

struct ResetCase {
  const char* name;
  int mode;
  int stage;
  // 1 for the flags and kUntouched for the banner timers when the mode leaves them, so the banners
  // are checked separately below.
  int closed;  // pauseOpen, continueOpen, clearCountdown, banners: 0 or untouched (1 / kUntouched)
  int stageClock;
  int cycle300;
  double playerX, playerY, cameraX, cameraY;
  double velocity;  // both components
  double bodyHalf, hitHalf;
  int walkCounter;
  int specialGauge;
  int hitPoints;
  int party[3];
  int leaderSlot;
  bool poolsCleared;
};

// A short name that keeps the table's untouched-position columns narrow.
constexpr double U = kUntouchedPosition;
// The modes are numbered 1 for NewGame, 2 for ClearPools, 3 for Continue and 4 for NextStage.
// Numbers 0 and 5 are unknown, and their rows hold every scrambled value with the pools left
// claimed.
const ResetCase kResetCases[] = {
    // name          mode stage closed stageClock cycle300  x    y    camX  camY  vel body hit walk gauge hp
    {"NewGame",      1,   1,    0,     kUntouched, 0,      400, 400, 400,  400,  0,  4,   2,  0,   1000, 3,
     {8, 8, 8}, 3, true},
    {"ClearPools",   2,   5,    1,     kUntouched, kUntouched, U, U,  U,    U,    U,  U,   U,  17,  kUntouched, 3,
     {8, 8, 8}, 3, true},
    {"Continue",     3,   5,    0,     0,          kUntouched, 300, 300, 1200, 1000, 0, 4, 2,  0,   1000, 100,
     {1, 2, 3}, 1, true},
    {"NextStage",    4,   5,    0,     0,          kUntouched, 400, 400, 1200, 1000, U, U, U,  0,   kUntouched, 3,
     {8, 8, 8}, 3, true},
    {"unknown mode", 0,   5,    1,     kUntouched, kUntouched, U, U,  U,    U,    U,  U,   U,  17,  kUntouched, 3,
     {8, 8, 8}, 3, false},
    {"unknown mode", 5,   5,    1,     kUntouched, kUntouched, U, U,  U,    U,    U,  U,   U,  17,  kUntouched, 3,
     {8, 8, 8}, 3, false},
};

// Every case starts from a fresh Scramble, so no case sees fields a previous mode wrote.
// SCOPED_TRACE comes before the expectations, so each failure names its mode.
TEST(ResetRun, EveryModeWritesItsFieldsAndNothingElse) {
  for (const ResetCase& test : kResetCases) {
    Scramble();
    ResetRun(test.mode);
    SCOPED_TRACE(test.name);
    EXPECT_EQ(run.stage, test.stage);
    EXPECT_EQ(run.pauseOpen, test.closed);
    EXPECT_EQ(run.continueOpen, test.closed);
    EXPECT_EQ(run.clearCountdown, test.closed);
    // The banner timers were scrambled to kUntouched rather than 1, so the expected value comes
    // from closed: 0 stays 0, and anything else means kUntouched.
    EXPECT_EQ(run.bannerOneTimer, test.closed == 0 ? 0 : kUntouched);
    EXPECT_EQ(run.bannerTwoTimer, test.closed == 0 ? 0 : kUntouched);
    EXPECT_EQ(run.stageClock, test.stageClock);
    EXPECT_EQ(run.cycle300, test.cycle300);
    EXPECT_EQ(player.x, test.playerX);
    EXPECT_EQ(player.y, test.playerY);
    EXPECT_EQ(run.cameraX, test.cameraX);
    EXPECT_EQ(run.cameraY, test.cameraY);
    EXPECT_EQ(player.velocityX, test.velocity);
    EXPECT_EQ(player.velocityY, test.velocity);
    EXPECT_EQ(player.bodyHalfWidth, test.bodyHalf);
    EXPECT_EQ(player.bodyHalfHeight, test.bodyHalf);
    EXPECT_EQ(player.hitHalfWidth, test.hitHalf);
    EXPECT_EQ(player.hitHalfHeight, test.hitHalf);
    EXPECT_EQ(player.walkCounter, test.walkCounter);
    EXPECT_EQ(run.specialGauge, test.specialGauge);
    for (int heroine = 1; heroine <= kHeroineCount; ++heroine) EXPECT_EQ(heroineTable[heroine].hitPoints, test.hitPoints);
    // All three party entries are compared, so a mode that writes only the leader entry still
    // fails.
    for (int entry = 0; entry < 3; ++entry) EXPECT_EQ(run.partyOrder[entry], test.party[entry]);
    EXPECT_EQ(run.leaderSlot, test.leaderSlot);
    EXPECT_EQ(PoolsEmpty(), test.poolsCleared);
    // Never reset by any mode.
    EXPECT_EQ(run.experience, kUntouched);
    EXPECT_EQ(player.facing, 225);
  }
}

}  // namespace

// The stage frame's rules: what runs while menus are open, the clear countdown, time over, the
// knock-out delay, and how play input fires, drains the gauge and opens the pause menu.
#include <vector>

#include "app/state/menu_stack.h"
#include "combat/effects.h"
#include "combat/enemy.h"
#include "player/player_shots.h"
#include "stage_fixture.h"

namespace {

// Takes the lowest free enemy slot, gives it `type`, no death effect and death sound 21, then
// claims it so that it counts in the pool's active count and highest used slot.
void AddEnemy(int type) {
  const int slot = FindFreeSlot(PoolKind::Enemy);
  enemies.type[slot] = type;
  enemies.deathEffect[slot] = 0;
  enemies.deathSound[slot] = 21;
  MarkSlotClaimed(PoolKind::Enemy, slot);
}

// Only sets hit points to 0; the knock-out delay and the hand-over of the lead come from the
// following stage frames.
void KnockOut(std::initializer_list<int> heroines) {
  for (const int heroine : heroines) heroineTable[heroine].hitPoints = 0;
}

using StageFrameTest = StageTest;

// The frame's advance runs first and leaves the full gauge of 1000 as it is; the input then takes
// 10 for the special and fires it instead of the main gun.
TEST_F(StageFrameTest, FireAndSpecialInOneFrameFireOnlyTheSpecialVolley) {
  Frame({Button::Fire, Button::Special});
  // Ozelle's special gun (type 11): two shots and a 3-frame cooldown; her main gun makes one shot
  // and 6 frames.
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 2);
  EXPECT_EQ(run.fireCooldown, 3);
  EXPECT_EQ(run.specialGauge, 990);
}

// HandleStageInput alone, with no advance, so the gauge regains nothing between these three
// checks.
TEST_F(StageFrameTest, SpecialDrainsEveryHeldFrameAndMayGoBelowZero) {
  run.fireCooldown = 2;
  Hold({Button::Special});
  HandleStageInput();
  EXPECT_EQ(run.specialGauge, 990) << "drained even while the gun cools down";
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 0);

  run.fireCooldown = 0;
  run.specialGauge = 5;
  HandleStageInput();
  EXPECT_EQ(run.specialGauge, -5);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 0) << "not enough gauge left to fire";

  // The advance adds 2 to the gauge (-5 to -3); below 1 the held Special neither drains nor fires.
  Frame({Button::Special});  // regains 2, still below 1: nothing taken, nothing fired
  EXPECT_EQ(run.specialGauge, -3);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 0);
}

// Each volley sets a 6-frame cooldown, and the advances of the next six frames count it down to 0,
// so the input of frame 7 fires again: volleys on frames 1, 7 and 13.
TEST_F(StageFrameTest, HeldFireRepeatsOnceEveryCooldown) {
  std::vector<int> volleyFrames;
  for (int frame = 1; frame <= 13; ++frame) {
    const int before = poolCounters[PoolKind::PlayerShot].activeCount;
    Frame({Button::Fire});
    if (poolCounters[PoolKind::PlayerShot].activeCount > before) volleyFrames.push_back(frame);
  }
  EXPECT_EQ(volleyFrames, (std::vector<int>{1, 7, 13}));
}

// The regain is added in the advance and capped at 1000: 999 + 3 gives 1000, not 1002.
TEST_F(StageFrameTest, GaugeRegainsTheLeadersRateUpToFull) {
  run.partyOrder[0] = 4;  // Perrin regains 3
  run.specialGauge = 990;
  Frame();
  EXPECT_EQ(run.specialGauge, 993);
  run.specialGauge = 999;
  Frame();
  EXPECT_EQ(run.specialGauge, 1000);
}

// Switch acts only on the press: held across three frames it moves the lead once (slot 1 to 2),
// and only after a frame with it released does the next press move it to slot 3.
TEST_F(StageFrameTest, SwitchActsOncePerPress) {
  Frame({Button::Switch});
  Frame({Button::Switch});
  Frame({Button::Switch});
  EXPECT_EQ(run.leaderSlot, 2);
  Frame();
  Frame({Button::Switch});
  EXPECT_EQ(run.leaderSlot, 3);
}

// The Down of the first frame is turned into a facing by the second frame's advance while the lock
// is still on, so the facing stays 0; the second frame's input clears the lock, and its Down is
// applied in the third frame, which turns the facing to 90.
TEST_F(StageFrameTest, LockHeldLocksTheFacing) {
  Frame({Button::Lock, Button::Down});
  EXPECT_EQ(run.facingLock, 1);
  Frame({Button::Down});  // applies the last frame's step with the lock on
  EXPECT_EQ(player.facing, 0);
  EXPECT_EQ(run.facingLock, 0);
  Frame();
  EXPECT_EQ(player.facing, 90);
}

// The input only sets the velocity; the next advance moves by it and clears it because Right is no
// longer held.
TEST_F(StageFrameTest, WalkingRequestedInOneFrameMovesInTheNext) {
  const double startX = player.x;
  Frame({Button::Right});
  EXPECT_EQ(player.x, startX);
  EXPECT_EQ(player.velocityX, 3.0);
  Frame();
  EXPECT_EQ(player.x, startX + 3.0);
  EXPECT_EQ(player.velocityX, 0.0);
}

TEST_F(StageFrameTest, PauseOpensWithItsLatchesArmedSoHeldDirectionsStop) {
  Frame({Button::Pause, Button::Right, Button::Fire});
  EXPECT_EQ(run.pauseOpen, 1);
  EXPECT_EQ(player.velocityX, 0.0);
  // Armed, the held ones stay set; the released directions clear theirs in the same frame.
  EXPECT_EQ(input.latch[Button::Pause], 1);
  EXPECT_EQ(input.latch[Button::Right], 1);
  EXPECT_EQ(input.latch[Button::Down], 0);
  // Fire was not armed: still held, it confirms "CHAGE ORDER" in the next frame.
  Frame({Button::Fire, Button::Right});
  EXPECT_EQ(CurrentMenuId(), MenuId::OrderMenu);
  // Closed again, the held Right does not walk until it is released once.
  Frame({Button::Pause, Button::Right});
  ASSERT_EQ(run.pauseOpen, 0);
  Frame({Button::Right});
  EXPECT_EQ(player.velocityX, 0.0);
  // Releasing Right clears its latch, so the press in the next frame walks again at 3.
  Frame();
  Frame({Button::Right});
  EXPECT_EQ(player.velocityX, 3.0);
}

// SetUp runs again for each overlay so the second pass starts from a fresh stage.
TEST_F(StageFrameTest, WorldStandsStillWhileAnOverlayIsOpenButCountersRun) {
  for (const bool pause : {true, false}) {
    SetUp();
    SpawnPlayerShot(1000.0, 1000.0, 1001, 10, 10.0, 0, 0, 32, 4.0);
    SpawnEffectPreset(EffectPreset::BigBlast, 0.0, 0.0);
    run.stageClock = 100;
    run.fireCooldown = 4;
    run.specialGauge = 500;
    run.clearCountdown = 5;
    player.velocityX = 3.0;
    (pause ? run.pauseOpen : run.continueOpen) = 1;
    const double startX = player.x;
    // Advances only, no input: the pending velocity of 3 is never applied while the overlay is
    // open.
    for (int frame = 0; frame < 10; ++frame) AdvanceStageFrame();
    SCOPED_TRACE(pause ? "pause menu" : "continue prompt");
    EXPECT_EQ(player.x, startX);
    EXPECT_EQ(playerShots.x[0], 1000.0);
    EXPECT_EQ(effects.age[0], 0);
    EXPECT_EQ(run.stageClock, 100);
    EXPECT_EQ(run.fireCooldown, 4);
    EXPECT_EQ(run.specialGauge, 500);
    EXPECT_EQ(run.cycle300, 10);
    // The clear countdown keeps counting under an overlay: 5 + 10 frames gives 15.
    EXPECT_EQ(run.clearCountdown, 15);
  }
}

TEST_F(StageFrameTest, CycleWrapsAtThreeHundred) {
  run.cycle300 = 298;
  Frame();
  EXPECT_EQ(run.cycle300, 299);
  Frame();
  EXPECT_EQ(run.cycle300, 0);
}

TEST_F(StageFrameTest, ClearCountdownSweepsOnceAndEndsTheStage) {
  struct Case {
    int stage;
    int pauseOpen;
    int nextScene;
  };
  // The stage 6 case runs with the pause menu open to show the sweep and the countdown still go
  // on; only stage 7 leads to the ending.
  for (const Case& test : {Case{1, 0, SceneId::NextStage}, Case{6, 1, SceneId::NextStage}, Case{7, 0, SceneId::Ending}}) {
    SetUp();
    SCOPED_TRACE(testing::Message() << "stage " << test.stage << " pause " << test.pauseOpen);
    run.stage = test.stage;
    run.pauseOpen = test.pauseOpen;
    run.stageClock = 500;
    AddEnemy(EnemyType::Trooper);
    AddEnemy(EnemyType::Spawner);
    for (const int slot : {0, 5, 9}) MarkSlotClaimed(PoolKind::EnemyBullet, slot);
    run.clearCountdown = 1;

    // The countdown's step from 1 to 2 sweeps every enemy and enemy bullet and sets the bullets'
    // highest used slot back to 0.
    AdvanceStageFrame();
    EXPECT_EQ(poolCounters[PoolKind::Enemy].activeCount, 0);
    EXPECT_EQ(poolCounters[PoolKind::EnemyBullet].activeCount, 0);
    EXPECT_EQ(poolCounters[PoolKind::EnemyBullet].highestUsed, 0);
    EXPECT_EQ(run.clearCountdown, 2);

    // Anything that appears later is not swept again.
    AddEnemy(EnemyType::Trooper);
    for (int frame = 0; frame < 237; ++frame) AdvanceStageFrame();
    EXPECT_EQ(run.clearCountdown, 239);
    EXPECT_EQ(run.stageEnded, 0);
    EXPECT_EQ(poolCounters[PoolKind::Enemy].activeCount, 1);
    EXPECT_EQ(run.stageClock, 500) << "the clock stops once the stage is cleared";

    // The step to 240 is the one that ends the stage and picks the next scene.
    AdvanceStageFrame();
    EXPECT_EQ(run.clearCountdown, 240);
    EXPECT_EQ(run.stageEnded, 1);
    EXPECT_EQ(run.scene, test.nextScene);
  }
}

// One advance takes the clock from the limit minus 1 to the limit, which ends the stage and sends
// it to the title.
TEST_F(StageFrameTest, TimeOverEndsTheStageButNotAfterAClear) {
  run.stageClock = kStageTimeLimit - 1;
  AdvanceStageFrame();
  EXPECT_EQ(run.stageEnded, 1);
  EXPECT_EQ(run.scene, SceneId::Title);

  // A running clear countdown stops the clock, so the limit is never reached.
  SetUp();
  run.stageClock = kStageTimeLimit - 1;
  run.clearCountdown = 100;
  AdvanceStageFrame();
  EXPECT_EQ(run.stageEnded, 0);
  EXPECT_EQ(run.stageClock, kStageTimeLimit - 1);
}

// Each of the first 59 frames only counts the delay; Escape, walking, fire and pause are all
// ignored.
TEST_F(StageFrameTest, KnockoutWaitsSixtyFramesIgnoringAllInputEvenEscape) {
  KnockOut({1});
  const double startX = player.x;
  for (int frame = 1; frame <= 59; ++frame) {
    Frame({Button::Escape, Button::Right, Button::Fire, Button::Pause});
    ASSERT_EQ(run.knockoutDelay, frame);
  }
  EXPECT_EQ(run.stageEnded, 0);
  EXPECT_EQ(run.pauseOpen, 0);
  EXPECT_EQ(poolCounters[PoolKind::PlayerShot].activeCount, 0);
  EXPECT_EQ(player.x, startX);
  EXPECT_EQ(run.leaderSlot, 1);

  // The sixtieth frame hands the lead on, and input is read again.
  Frame({Button::Escape});
  EXPECT_EQ(run.knockoutDelay, 0);
  EXPECT_EQ(run.leaderSlot, 2);
  EXPECT_EQ(run.stageEnded, 1);
  EXPECT_EQ(run.scene, SceneId::Quit);
}

// With every heroine down there is nobody to take the lead, so the sixtieth advance opens the
// prompt instead and leaves the leader slot at 2.
TEST_F(StageFrameTest, LastHeroineDownOpensTheContinuePrompt) {
  KnockOut({1, 2, 3, 4, 5, 6, 7, 8});
  run.leaderSlot = 2;
  for (int frame = 0; frame < 59; ++frame) Frame();
  EXPECT_EQ(run.continueOpen, 0);
  AdvanceStageFrame();
  EXPECT_EQ(run.continueOpen, 1);
  EXPECT_EQ(run.knockoutDelay, 0);
  EXPECT_EQ(run.leaderSlot, 2);
  // Fire and the four directions are latched as the prompt opens, so buttons still held do not act
  // in it at once.
  for (const int button : {Button::Fire, Button::Down, Button::Left, Button::Up, Button::Right}) {
    EXPECT_EQ(input.latch[button], 1) << button;
  }
  EXPECT_EQ(CurrentMenuRow(), 1);
  Hold({});
  HandleStageInput();
  // The delay does not count while the prompt is open.
  Frame();
  EXPECT_EQ(run.knockoutDelay, 0);
}

TEST_F(StageFrameTest, EscapeLeavesFromPlayAndFromMenus) {
  // Overlay 0 is plain play, 1 the pause menu, 2 the continue prompt; Escape quits from each.
  for (const int overlay : {0, 1, 2}) {
    SetUp();
    if (overlay == 1) run.pauseOpen = 1;
    if (overlay == 2) run.continueOpen = 1;
    Frame({Button::Escape});
    EXPECT_EQ(run.stageEnded, 1) << overlay;
    EXPECT_EQ(run.scene, SceneId::Quit) << overlay;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/pools.h"
#include "app/run_state.h"
#include "app/scene_machine.h"
#include "player/player.h"
#include "support/headless_platform.h"

namespace {

// Scenes that show frames stop after a few (a scene machine that went on would fail its checks,
// not hang); a loop that shows none is ended by a backstop that asks to quit after 30 s.
class SceneMachineTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    PlatformRunOptions options;
    options.maxFrames = kFrameLimit;
    StartPlatform(options);
    offscreenTarget = CreateRenderTarget(640, 480, 0);
    run = RunState{};
  }
  void TearDown() override {
    run = RunState{};
    HeadlessPlatformTest::TearDown();
  }

  // Runs the scene machine; false when only the backstop ended it.
  static bool RunSceneMachineWithBackstop() {
    static SDL_atomic_t backstopFired;
    SDL_AtomicSet(&backstopFired, 0);
    const SDL_TimerID backstop = SDL_AddTimer(
        30000,
        [](Uint32, void*) -> Uint32 {
          SDL_AtomicSet(&backstopFired, 1);
          run.quitRequested = 1;
          return 0;
        },
        nullptr);
    RunSceneMachine();
    SDL_RemoveTimer(backstop);
    return SDL_AtomicGet(&backstopFired) == 0;
  }

  static constexpr int kFrameLimit = 10;
};

TEST_F(SceneMachineTest, NextStageAdvancesWithoutDrawingAFrame) {
  run.scene = SceneId::NextStage;
  run.stage = 3;
  run.stageClock = 5000;
  run.clearCountdown = 240;
  player.x = 1.0;
  const int mark = FindFreeSlot(PoolKind::Effect);
  MarkSlotClaimed(PoolKind::Effect, mark);

  DispatchScene();

  EXPECT_EQ(run.stage, 4);
  EXPECT_EQ(run.scene, SceneId::Stage);
  EXPECT_EQ(PresentedFrameCount(), 0);
  // The next-stage reset ran: clocks, position, camera and pools.
  EXPECT_EQ(run.stageClock, 0);
  EXPECT_EQ(run.clearCountdown, 0);
  EXPECT_EQ(player.x, 400.0);
  EXPECT_EQ(run.cameraX, 1200.0);
  EXPECT_EQ(poolCounters[PoolKind::Effect].activeCount, 0);
}

TEST_F(SceneMachineTest, AnUnknownSceneDoesNothing) {
  for (int scene : {0, 5, 98, -1}) {
    run.scene = scene;
    run.stage = 2;
    DispatchScene();
    EXPECT_EQ(run.scene, scene);
    EXPECT_EQ(run.stage, 2);
    EXPECT_EQ(PresentedFrameCount(), 0);
  }
}

TEST_F(SceneMachineTest, AnUnknownSceneSpinsUntilTheWindowCloses) {
  run.scene = 0;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  EXPECT_TRUE(RunSceneMachineWithBackstop()) << "the close did not end the loop";
  EXPECT_EQ(run.scene, 0);
  EXPECT_EQ(PresentedFrameCount(), 0);
}

TEST_F(SceneMachineTest, QuitAndAQuitRequestLeaveAtOnce) {
  run.scene = SceneId::Quit;
  EXPECT_TRUE(RunSceneMachineWithBackstop()) << "the Quit scene did not end the loop";
  EXPECT_EQ(PresentedFrameCount(), 0);

  run.scene = SceneId::Title;
  run.quitRequested = 1;
  EXPECT_TRUE(RunSceneMachineWithBackstop());
  EXPECT_EQ(PresentedFrameCount(), 0) << "the title ran although a quit was requested";
}

TEST_F(SceneMachineTest, TheTitleSceneRunsFramesUntilTheWindowCloses) {
  run.scene = SceneId::Title;
  EXPECT_TRUE(RunSceneMachineWithBackstop());
  EXPECT_EQ(PresentedFrameCount(), kFrameLimit);
  EXPECT_EQ(run.scene, SceneId::Title);
}

}  // namespace

#include <gtest/gtest.h>

#include "app/frame.h"
#include "app/pools.h"
#include "app/run_state.h"
#include "app/scene_machine.h"
#include "player/player.h"
#include "support/headless_platform.h"

namespace {

class SceneMachineTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    offscreenTarget = CreateRenderTarget(640, 480, 0);
    run = RunState{};
  }
  void TearDown() override {
    run = RunState{};
    HeadlessPlatformTest::TearDown();
  }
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
  RunSceneMachine();  // returns only because of the close
  EXPECT_EQ(run.scene, 0);
  EXPECT_EQ(PresentedFrameCount(), 0);
}

TEST_F(SceneMachineTest, QuitAndAQuitRequestLeaveAtOnce) {
  run.scene = SceneId::Quit;
  RunSceneMachine();
  EXPECT_EQ(PresentedFrameCount(), 0);

  run.scene = SceneId::Title;
  run.quitRequested = 1;
  RunSceneMachine();
  EXPECT_EQ(PresentedFrameCount(), 0);
}

TEST_F(SceneMachineTest, TheTitleSceneRunsFramesUntilTheWindowCloses) {
  ShutdownPlatform();
  PlatformRunOptions options;
  options.maxFrames = 5;
  StartPlatform(options);
  offscreenTarget = CreateRenderTarget(640, 480, 0);
  run.scene = SceneId::Title;
  RunSceneMachine();
  EXPECT_EQ(PresentedFrameCount(), 5);
  EXPECT_EQ(run.scene, SceneId::Title);
}

}  // namespace

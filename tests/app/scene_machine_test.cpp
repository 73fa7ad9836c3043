#include <gtest/gtest.h>

#include <string>

#include "app/invariants.h"
#include "app/scene_machine.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "player/player.h"
#include "support/headless_platform.h"
#include "ui/frame.h"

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
    // As in the game: the invariants are checked after every frame when checks are on.
    SetAfterFrameCheck(CheckInvariantsAfterFrame);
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

TEST_F(SceneMachineTest, ATitleThatEndsOnAChosenDifficultyStartsANewGame) {
  struct Case {
    const char* name;
    const char* script;  // keys from the press-start page on
    int scene;
    int difficulty;
    bool reset;
  };
  const Case cases[] = {
      {"NORMAL", "2 z\n4\n6 z\n8\n10 z\n12\n", SceneId::Stage, 1, true},
      {"HARD", "2 z\n4\n6 z\n8\n10 down\n12\n14 z\n16\n", SceneId::Stage, 2, true},
      {"HARDEST", "2 z\n4\n6 z\n8\n10 up\n12\n14 z\n16\n", SceneId::Stage, 3, true},
      {"backed out with Lock", "2 z\n4\n6 z\n8\n10 x\n12\n", SceneId::Title, 0, false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ShutdownPlatform();
    PlatformRunOptions options;
    std::string error;
    ASSERT_TRUE(ParseInputScript(test.script, options.inputScript, error)) << error;
    options.useInputScript = true;
    options.maxFrames = 100;
    StartPlatform(options);
    offscreenTarget = CreateRenderTarget(640, 480, 0);
    run = RunState{};
    run.scene = SceneId::Title;
    run.stage = 5;
    run.specialGauge = 3;
    player.x = 17.0;

    DispatchScene();

    EXPECT_EQ(run.scene, test.scene);
    EXPECT_EQ(run.difficulty, test.difficulty);
    // The new-game reset ran only when a game starts.
    EXPECT_EQ(run.stage, test.reset ? 1 : 5);
    EXPECT_EQ(run.specialGauge, test.reset ? 1000 : 3);
    EXPECT_EQ(player.x, test.reset ? 400.0 : 17.0);
  }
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

// How a stage ends, played through the scene machine as the game runs it: the core falls and the
// next stage starts; stage 7's core leads to the ending and then the title; the clock runs out into
// the time-over scene and the title; the whole party falls and the continue prompt opens. A hook
// on the frame's input records what every frame showed and forces the moment (a killed core, a
// clock near its end, the party knocked out). Lock is held throughout, so every story box closes
// after one frame; a frame limit ends each run, so a wrong turn fails a check instead of hanging.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/invariants.h"
#include "app/reset_run.h"
#include "app/scene_machine.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/sound_table.h"
#include "combat/enemy.h"
#include "combat/enemy_removal.h"
#include "input/input_state.h"
#include "player/heroine_table.h"
#include "support/headless_platform.h"
#include "support/map_file_writer.h"
#include "ui/frame.h"
#include "ui/story_script.h"

namespace {

struct SeenFrame {
  int screen = 0;
  int scene = 0;
  int stage = 0;
  int stageClock = 0;
  int clearCountdown = 0;
  int continueOpen = 0;
  int stageEnded = 0;
  int music = 0;
};

class SceneFlowTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    // As in the game: the invariants are checked after every frame when checks are on.
    SetAfterFrameCheck(CheckInvariantsAfterFrame);
    // Empty maps: the flow between scenes does not depend on the scenery.
    std::filesystem::create_directories("Map");
    for (int map = 2; map <= 8; ++map) WriteMapFile("Map/MapData_00" + std::to_string(map) + ".dat", {});
    Seen().clear();
    Forcing() = nullptr;
  }
  void TearDown() override {
    SetInputSampledHook(nullptr);
    Forcing() = nullptr;
    run = RunState{};
    PlayMusic(0);
    HeadlessPlatformTest::TearDown();
  }

  static std::vector<SeenFrame>& Seen() {
    static std::vector<SeenFrame> frames;
    return frames;
  }
  // Called in every frame after it is recorded, with the frame's index; what it changes shows from
  // the next frame on.
  static std::function<void(std::size_t)>& Forcing() {
    static std::function<void(std::size_t)> forcing;
    return forcing;
  }

  // Starts `stage` at difficulty 1 as a practice start does and runs the scene machine for at
  // most `frames` frames.
  void Play(int stage, int frames) {
    ShutdownPlatform();
    PlatformRunOptions options;
    std::string error;
    ASSERT_TRUE(ParseInputScript("1 x\n", options.inputScript, error)) << error;
    options.useInputScript = true;
    options.maxFrames = frames;
    StartPlatform(options);
    offscreenTarget = CreateRenderTarget(640, 480, 0);
    ResetInput();
    run = RunState{};
    run.difficulty = 1;
    ResetRun(ResetMode::NewGame);
    run.stage = stage;
    run.scene = SceneId::Stage;
    SetInputSampledHook([] {
      SeenFrame frame;
      frame.screen = currentScreen;
      frame.scene = run.scene;
      frame.stage = run.stage;
      frame.stageClock = run.stageClock;
      frame.clearCountdown = run.clearCountdown;
      frame.continueOpen = run.continueOpen;
      frame.stageEnded = run.stageEnded;
      frame.music = currentMusic;
      Seen().push_back(frame);
      if (Forcing()) Forcing()(Seen().size() - 1);
    });
    RunSceneMachine();
    ASSERT_EQ(Seen().size(), static_cast<std::size_t>(frames)) << "the game ended before the frame limit";
  }

  // The screens shown, runs of one screen collapsed: {"stage", "dialogue", "title"}.
  static std::vector<std::string> ScreenRuns() {
    std::vector<std::string> runs;
    for (const SeenFrame& frame : Seen()) {
      const std::string name = ScreenName(frame.screen);
      if (runs.empty() || runs.back() != name) runs.push_back(name);
    }
    return runs;
  }

  // The frame index at which `condition` first holds, or Seen().size().
  static std::size_t FirstFrame(const std::function<bool(const SeenFrame&)>& condition, std::size_t from = 0) {
    for (std::size_t index = from; index < Seen().size(); ++index) {
      if (condition(Seen()[index])) return index;
    }
    return Seen().size();
  }

  // Kills the stage's core in the stage's first frame (after its world step, before its input).
  static void KillTheCoreInTheFirstFrame() {
    Forcing() = [](std::size_t index) {
      if (index != 0) return;
      for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
        if (EnemyActive()[slot] == 1 && enemies.type[slot] == EnemyType::Core) KillEnemy(slot);
      }
    };
  }
};

TEST_F(SceneFlowTest, TheCoreFallsAndTheNextStageStartsAfterTheCountdown) {
  KillTheCoreInTheFirstFrame();
  Play(2, 300);

  ASSERT_EQ(Seen()[0].screen, Screen::Stage);
  EXPECT_EQ(Seen()[1].clearCountdown, 2) << "the core did not start the countdown";
  // Stage 2 shows 240 frames from the fall, the last with the countdown at its end; stage 3's
  // first frame follows at once.
  const std::size_t nextStage = FirstFrame([](const SeenFrame& frame) { return frame.stage == 3; });
  ASSERT_EQ(nextStage, 240u);
  const SeenFrame& last = Seen()[nextStage - 1];
  EXPECT_EQ(last.stage, 2);
  EXPECT_EQ(last.clearCountdown, 240);
  EXPECT_EQ(last.stageEnded, 1);
  EXPECT_EQ(last.scene, SceneId::NextStage);
  const SeenFrame& first = Seen()[nextStage];
  EXPECT_EQ(first.screen, Screen::Stage);
  EXPECT_EQ(first.scene, SceneId::Stage);
  EXPECT_EQ(first.clearCountdown, 0);
  EXPECT_EQ(first.stageClock, 1) << "the new stage's clock starts from 0";
  EXPECT_EQ(first.music, MusicId::MiddleStages);
  EXPECT_EQ(ScreenRuns(), (std::vector<std::string>{"stage"}));
  EXPECT_EQ(Seen().back().stage, 3);
}

TEST_F(SceneFlowTest, StageSevensCoreLeadsToTheEndingAndThenTheTitle) {
  const std::size_t endingBoxes = EndingScript().size() + StaffRollScript().size() + (EndingClosingBox(1) ? 1 : 0);
  KillTheCoreInTheFirstFrame();
  Play(7, static_cast<int>(240 + endingBoxes + 20));

  EXPECT_EQ(ScreenRuns(), (std::vector<std::string>{"stage", "dialogue", "title"}));
  const std::size_t ending = FirstFrame([](const SeenFrame& frame) { return frame.screen == Screen::Dialogue; });
  ASSERT_EQ(ending, 240u) << "the ending starts when the countdown ends";
  EXPECT_EQ(Seen()[ending - 1].scene, SceneId::Ending);
  EXPECT_EQ(Seen()[ending].music, MusicId::Story);
  const std::size_t title = FirstFrame([](const SeenFrame& frame) { return frame.screen == Screen::Title; });
  EXPECT_EQ(title - ending, endingBoxes) << "one frame per box: the story, the staff and the closing line";
  ASSERT_LT(title, Seen().size());
  EXPECT_EQ(Seen()[title].scene, SceneId::Title);
  EXPECT_EQ(Seen()[title].music, MusicId::Title);
}

TEST_F(SceneFlowTest, TheClockRunsOutIntoTheTimeOverSceneAndTheTitle) {
  Forcing() = [](std::size_t index) {
    if (index == 0) run.stageClock = kStageTimeLimit - 3;
  };
  Play(3, 120);

  // Two more frames of play, then the third frame's step reaches the limit and runs the scene.
  const std::size_t timeOver = FirstFrame([](const SeenFrame& frame) { return frame.screen == Screen::Dialogue; });
  ASSERT_EQ(timeOver, 3u);
  EXPECT_EQ(Seen()[2].stageClock, kStageTimeLimit - 1);
  EXPECT_EQ(Seen()[timeOver].music, MusicId::Story);
  const std::size_t back = FirstFrame([](const SeenFrame& frame) { return frame.screen != Screen::Dialogue; }, timeOver);
  ASSERT_LT(back, Seen().size());
  // The frame whose step ran the scene ends the stage, on the way to the title.
  EXPECT_EQ(Seen()[back].screen, Screen::Stage);
  EXPECT_EQ(Seen()[back].stageClock, kStageTimeLimit);
  EXPECT_EQ(Seen()[back].stageEnded, 1);
  EXPECT_EQ(Seen()[back].scene, SceneId::Title);
  EXPECT_EQ(ScreenRuns(), (std::vector<std::string>{"stage", "dialogue", "stage", "title"}));
  EXPECT_EQ(Seen().back().music, MusicId::Title);
}

TEST_F(SceneFlowTest, AllEightHeroinesDownOpenTheContinuePrompt) {
  Forcing() = [](std::size_t index) {
    if (index != 0) return;
    for (int heroine = 1; heroine <= kHeroineCount; ++heroine) heroineTable[heroine].hitPoints = 0;
  };
  Play(2, 120);

  // The leader's knock-out delay runs 60 frames; there is nobody to hand the lead to.
  const std::size_t prompt = FirstFrame([](const SeenFrame& frame) { return frame.continueOpen == 1; });
  ASSERT_EQ(prompt, 60u);
  for (std::size_t index = prompt; index < Seen().size(); ++index) {
    ASSERT_EQ(Seen()[index].continueOpen, 1) << index;
    ASSERT_EQ(Seen()[index].stageEnded, 0) << index;
  }
  EXPECT_EQ(ScreenRuns(), (std::vector<std::string>{"stage"}));
  EXPECT_EQ(Seen().back().stageClock, Seen()[prompt].stageClock) << "the world stands still behind the prompt";
}

}  // namespace

// A knock-out still counting when a stage ends is forgotten by the next stage start and by a continue.
#include <unistd.h>

#include <string>

#include "app/in_stage_menus.h"
#include "app/stage_start.h"
#include "assets/sound_table.h"
#include "stage_fixture.h"

namespace {

// Builds stages from the compiled maps of the build, as the game does from its data folder.
class KnockoutResetTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    char folder[4096];
    ASSERT_NE(getcwd(folder, sizeof folder), nullptr);
    previousFolder_ = folder;
    ASSERT_EQ(chdir((std::string(FULGORAMA_BINARY_DIR) + "/data").c_str()), 0);
    // Stage 2 has no opening scene, and its music counts as playing: no platform is needed.
    run.stage = 2;
    currentMusic = StageMusic(2);
  }
  void TearDown() override {
    ClearAllPools();
    EXPECT_EQ(chdir(previousFolder_.c_str()), 0);
  }

  std::string previousFolder_;
};

// Time over in the leader's last second ends the stage with her knock-out still counting.
TEST_F(KnockoutResetTest, AKnockoutPendingFromTheLastStageIsForgotten) {
  run.knockoutDelay = 37;
  StartStage();
  EXPECT_EQ(run.knockoutDelay, 0);
  // Play input is handled again at once: a held direction walks in the first frame.
  const double startX = player.x;
  Frame({Button::Right});
  Frame();
  EXPECT_GT(player.x, startX);
}

TEST_F(KnockoutResetTest, AContinueStartsWithNoKnockoutPending) {
  StartStage();
  run.knockoutDelay = 12;
  OpenContinuePrompt();
  Frame();
  Press(Button::Fire);  // "YES"
  ASSERT_EQ(run.continueOpen, 0);
  EXPECT_EQ(run.knockoutDelay, 0);
}

}  // namespace

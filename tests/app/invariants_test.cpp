// The invariant check names what is broken, is quiet about a sound game, and runs after every frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "app/game.h"
#include "app/invariants.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "combat/enemy.h"
#include "input/input_state.h"
#include "platform/run_options.h"
#include "player/heroine_table.h"
#include "player/player.h"
#include "player/roster.h"
#include "stage_fixture.h"
#include "ui/frame.h"

namespace {

class InvariantsTest : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    ClearAllPools();
    currentScreen = Screen::Stage;
    player.x = 1000.0;
    player.y = 800.0;
    run.cameraX = 1000.0;
    run.cameraY = 800.0;
    run.specialGauge = 1000;
    // Two live enemies in slots 0 and 3.
    for (const int slot : {0, 3}) {
      EnemyActive()[slot] = 1;
      poolCounters[PoolKind::Enemy].activeCount += 1;
      poolCounters[PoolKind::Enemy].highestUsed = slot;
    }
  }
  void TearDown() override { ClearAllPools(); }
};

TEST_F(InvariantsTest, ASoundGameBreaksNothing) {
  EXPECT_EQ(FindBrokenInvariant(), "");
  // Limits that still hold: the gauge just below zero after a special, a party of two, the
  // heroine on the dead zone's edge.
  run.specialGauge = 1 - 20;
  run.partyOrder[0] = 4;
  run.partyOrder[1] = 7;
  run.partyOrder[2] = 0;
  player.x = run.cameraX + 120.5;
  player.y = run.cameraY - 80.5;
  EXPECT_EQ(FindBrokenInvariant(), "");
}

TEST_F(InvariantsTest, EachBrokenInvariantIsNamed) {
  struct Case {
    const char* what;
    std::function<void()> breakIt;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"a count too high", [] { poolCounters[PoolKind::Enemy].activeCount = 3; }, "activeCount 3 but 2 live"},
      {"a freed slot left in the count", [] { EnemyActive()[3] = 0; }, "activeCount 2 but 1 live"},
      {"highestUsed below a live slot", [] { poolCounters[PoolKind::Enemy].highestUsed = 0; }, "highestUsed 0"},
      {"an active flag that is not 0 or 1", [] { PoolActive(PoolKind::Effect)[7] = 2; }, "has active 2"},
      {"hit points above 100", [] { heroineTable[5].hitPoints = 101; }, "heroine 5 has 101"},
      {"hit points below 0", [] { heroineTable[2].hitPoints = -15; }, "heroine 2 has -15"},
      {"the gauge above full", [] { run.specialGauge = 1001; }, "special gauge 1001"},
      {"the gauge too far below", [] { run.specialGauge = -20; }, "special gauge -20"},
      {"a heroine twice", [] { run.partyOrder[2] = 1; }, "twice"},
      {"an id beyond the roster", [] { run.partyOrder[1] = 9; }, "party order 1,9,3"},
      {"an empty leader entry", [] { run.partyOrder[0] = 0; }, "leader slot 1"},
      {"a camera left behind", [] { player.x += 122.0; }, "camera"},
      {"a camera too far below", [] { player.y -= 82.0; }, "camera"},
  };
  for (const Case& broken : cases) {
    SCOPED_TRACE(broken.what);
    SetUp();
    broken.breakIt();
    const std::string problem = FindBrokenInvariant();
    EXPECT_NE(problem.find(broken.mentions), std::string::npos) << problem;
    TearDown();
  }
}

TEST_F(InvariantsTest, PartyAndCameraAreLeftAloneOutsideAStage) {
  currentScreen = Screen::Title;
  player.x += 500.0;
  heroineTable[1].hitPoints = 0;
  run.partyOrder[0] = 0;
  EXPECT_EQ(FindBrokenInvariant(), "");
  poolCounters[PoolKind::Enemy].activeCount = 0;
  EXPECT_NE(FindBrokenInvariant(), "");
}

TEST_F(InvariantsTest, TheCheckAfterAFrameEndsTheProgramLoudlyOnlyWhenAskedAndBroken) {
  SetInvariantChecks(true);
  CheckInvariantsAfterFrame();  // sound: goes on
  heroineTable[3].hitPoints = 130;
  EXPECT_EXIT(CheckInvariantsAfterFrame(), ::testing::ExitedWithCode(3), "broken invariant .*heroine 3 has 130");
  SetInvariantChecks(false);
  CheckInvariantsAfterFrame();  // not asked: goes on
}

TEST_F(InvariantsTest, TheGameChecksThemAfterEveryFrameItShows) {
  // A pool counter that goes wrong when the title's first frame is read is caught when the next
  // frame is shown: the game itself hands its check to the frames.
  EXPECT_EXIT(
      {
        SetAfterFrameCheck(nullptr);
        SetInvariantChecks(true);
        SetInputSampledHook([] { poolCounters[PoolKind::Effect].activeCount = 7; });
        PlatformRunOptions options;
        options.headless = true;
        options.maxFrames = 10;
        ConfigurePlatformRun(options);
        RunGame(GameOptions{});
        std::exit(0);
      },
      ::testing::ExitedWithCode(3), "broken invariant .*pool 3 activeCount 7");
}

}  // namespace

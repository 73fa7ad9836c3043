// A stage-1 fight played through the real executable: troopers come out of the generators, chase
// the heroine and shoot her; her shots kill troopers and finally a hive, which takes its spawners
// along. Everything is read back from the frame trace.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/json.h"
#include "support/run_game.h"
#include "support/stage_session.h"

namespace {

// The opening scene's boxes come first; stage frames are counted after them.
constexpr int kOpeningFrames = 42;
constexpr int kFrames = 700;

class StageCombatTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session = RecordStageSession("stage_combat", "3", "stage_combat.txt", kOpeningFrames + kFrames, {{462, "fight.png"}});
  }
  static void TearDownTestSuite() {
    delete session;
    session = nullptr;
  }

  // The trace line of a stage frame (counted from 1).
  static const JsonValue& At(int frame) { return session->frames[kOpeningFrames + frame - 1]; }
  static int Live(int frame, const char* type) {
    const JsonValue& types = At(frame)["enemyTypes"];
    return types.Has(type) ? types[type].Int() : 0;
  }

  static StageSession* session;
};

StageSession* StageCombatTest::session = nullptr;

TEST_F(StageCombatTest, RunsTheWholeSession) {
  ASSERT_EQ(session->result.exitStatus, 0) << session->result.errorOutput;
  ASSERT_EQ(session->frames.size(), static_cast<size_t>(kOpeningFrames + kFrames));
  EXPECT_EQ(ReadTextFile(session->folder + "/fight.png").substr(1, 3), "PNG");
}

TEST_F(StageCombatTest, GeneratorsNearTheCameraProduceTroopers) {
  ASSERT_EQ(session->frames.size(), static_cast<size_t>(kOpeningFrames + kFrames));
  EXPECT_EQ(Live(1, "1"), 0);
  EXPECT_EQ(Live(1, "101"), 7);
  EXPECT_EQ(Live(1, "102"), 22);
  // A spawner in view makes its first trooper in the world step of the first frame.
  EXPECT_EQ(Live(2, "1"), 1);
  EXPECT_GE(Live(300, "1"), 10);
  // Every enemy the trace counts is in the pool.
  for (int frame = 1; frame <= kFrames; ++frame) {
    int sum = 0;
    for (const char* type : {"1", "101", "102", "103", "104", "105"}) sum += Live(frame, type);
    ASSERT_EQ(sum, At(frame)["pools"]["enemies"].Int()) << frame;
  }
}

TEST_F(StageCombatTest, TroopersShootAndBulletsCostTheLeaderFifteenHitPointsEach) {
  ASSERT_EQ(session->frames.size(), static_cast<size_t>(kOpeningFrames + kFrames));
  int maxBullets = 0;
  int hits = 0;
  for (int frame = 2; frame <= kFrames; ++frame) {
    maxBullets = std::max(maxBullets, At(frame)["pools"]["enemyBullets"].Int());
    const JsonValue& before = At(frame - 1)["hitPoints"];
    const JsonValue& after = At(frame)["hitPoints"];
    for (int heroine = 0; heroine < 8; ++heroine) {
      const int lost = before.items[heroine].Int() - after.items[heroine].Int();
      if (lost == 0) continue;
      ASSERT_GT(lost, 0) << "nobody heals during play, frame " << frame;
      // Several bullets may land in one frame; only the last can be cut short at 0.
      ASSERT_TRUE(lost % 15 == 0 || after.items[heroine].Int() == 0) << "frame " << frame << " lost " << lost;
      hits += 1;
    }
  }
  EXPECT_GT(maxBullets, 5);
  EXPECT_GE(hits, 5);
  EXPECT_EQ(At(kFrames)["hitPoints"].items[0].Int(), 0) << "the first heroine was knocked out";
}

TEST_F(StageCombatTest, KillsEarnExperienceAndTheHiveTakesItsSpawnersAlong) {
  ASSERT_EQ(session->frames.size(), static_cast<size_t>(kOpeningFrames + kFrames));
  int hiveFrame = 0;
  for (int frame = 2; frame <= kFrames; ++frame) {
    const int gained = At(frame)["experience"].Int() - At(frame - 1)["experience"].Int();
    ASSERT_GE(gained, 0) << frame;
    const int hivesLost = Live(frame - 1, "101") - Live(frame, "101");
    if (hivesLost == 0) {
      // Only troopers die here: 30 each at NORMAL, and no spawner is lost without its hive.
      ASSERT_EQ(gained % 30, 0) << frame;
      ASSERT_EQ(Live(frame, "102"), Live(frame - 1, "102")) << frame;
      continue;
    }
    ASSERT_EQ(hivesLost, 1) << frame;
    ASSERT_EQ(hiveFrame, 0) << "a second hive fell at " << frame;
    hiveFrame = frame;
    // The first hive and its two spawners; experience only for the hive (and any trooper shot
    // in the same frame).
    EXPECT_EQ(Live(frame - 1, "102") - Live(frame, "102"), 2);
    EXPECT_EQ((gained - 1000) % 30, 0);
    EXPECT_GE(gained, 1000);
  }
  EXPECT_NE(hiveFrame, 0) << "the hive never fell";
  EXPECT_GT(At(kFrames)["experience"].Int(), At(hiveFrame)["experience"].Int()) << "troopers were killed after it";
  EXPECT_EQ(At(kFrames)["clearCountdown"].Int(), 0);
}

}  // namespace

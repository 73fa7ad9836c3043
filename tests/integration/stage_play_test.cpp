// A stage played through the real executable: walking and the camera, firing, passing the lead,
// the pause menu and an order change, read back from the frame trace and the screenshots.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json.h"
#include "support/run_game.h"
#include "support/stage_session.h"

namespace {

// Stage 1 opens with its story scene; the script holds Lock through its boxes, one a frame.
constexpr size_t kOpeningFrames = 42;

class StagePlayTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    session = RecordStageSession("stage_play", "7", "stage_play.txt", kOpeningFrames + 200,
                                 {{72, "walking.png"}, {117, "shots.png"}, {192, "order.png"}});
  }
  static void TearDownTestSuite() {
    delete session;
    session = nullptr;
  }

  // The trace line of a stage frame (frames count from 1, after the opening's boxes).
  static const JsonValue& At(int frame) { return session->frames[kOpeningFrames + frame - 1]; }
  static double PlayerX(int frame) { return At(frame)["player"]["x"].number; }
  static double PlayerY(int frame) { return At(frame)["player"]["y"].number; }

  static StageSession* session;
};

StageSession* StagePlayTest::session = nullptr;

TEST_F(StagePlayTest, RunsTheWholeScript) {
  ASSERT_EQ(session->result.exitStatus, 0) << session->result.errorOutput;
  ASSERT_EQ(session->frames.size(), kOpeningFrames + 200u);
  for (size_t frame = 0; frame < kOpeningFrames; ++frame) ASSERT_EQ(session->frames[frame]["screen"].text, "dialogue");
  EXPECT_EQ(At(1)["screen"].text, "stage");
  EXPECT_EQ(At(1)["currentMusic"].Int(), 6);
}

TEST_F(StagePlayTest, WalksRightThenDiagonallyWithTheCameraFollowingAtItsEdge) {
  ASSERT_EQ(session->frames.size(), kOpeningFrames + 200u);
  // Right is held from frame 10: each frame applies the step the frame before asked for.
  EXPECT_EQ(PlayerX(10), PlayerX(1));
  for (int frame = 11; frame <= 40; ++frame) {
    ASSERT_EQ(PlayerX(frame) - PlayerX(frame - 1), 3.0) << frame;
    ASSERT_EQ(At(frame)["player"]["facing"].Int(), 0) << frame;
  }
  EXPECT_EQ(At(11)["player"]["walkCounter"].Int(), 1);
  // The turn to down-right does not step the walk cycle.
  EXPECT_EQ(At(41)["player"]["facing"].Int(), 45);
  EXPECT_EQ(At(41)["player"]["walkCounter"].Int(), At(40)["player"]["walkCounter"].Int());
  EXPECT_EQ(PlayerY(41) - PlayerY(40), 3.0);
  // The camera stays until she is 120 px right of it, then keeps her on that edge.
  for (int frame = 2; frame <= 80; ++frame) {
    const double cameraX = At(frame)["camera"]["x"].number;
    if (cameraX != At(1)["camera"]["x"].number) {
      ASSERT_EQ(PlayerX(frame) - static_cast<int>(cameraX), 117.0) << frame;
    }
  }
  EXPECT_GT(At(80)["camera"]["x"].number, At(1)["camera"]["x"].number);
}

TEST_F(StagePlayTest, FiresWhileWalkingWithTheMainGunsCooldown) {
  ASSERT_EQ(session->frames.size(), kOpeningFrames + 200u);
  EXPECT_EQ(At(60)["pools"]["playerShots"].Int(), 0);
  EXPECT_EQ(At(61)["pools"]["playerShots"].Int(), 1);
  // Spawner glows in view are renewed every frame; the muzzle flash comes on top of them.
  EXPECT_EQ(At(61)["pools"]["effects"].Int() - At(60)["pools"]["effects"].Int(), 1) << "the muzzle flash";
  EXPECT_EQ(At(61)["fireCooldown"].Int(), 5);
  EXPECT_EQ(At(67)["pools"]["playerShots"].Int(), 2) << "one volley every 6 frames";
}

TEST_F(StagePlayTest, SwitchPassesTheLeadOncePerPress) {
  ASSERT_EQ(session->frames.size(), kOpeningFrames + 200u);
  EXPECT_EQ(At(90)["leaderSlot"].Int(), 1);
  EXPECT_EQ(At(91)["leaderSlot"].Int(), 2);
  EXPECT_EQ(At(92)["leaderSlot"].Int(), 2);
}

TEST_F(StagePlayTest, PauseMenuChangesTheOrderWhileTheWorldStandsStill) {
  ASSERT_EQ(session->frames.size(), kOpeningFrames + 200u);
  EXPECT_FALSE(At(100).Has("menu"));
  EXPECT_EQ(At(101)["pauseOpen"].Int(), 1);
  EXPECT_EQ(At(101)["menu"]["depth"].Int(), 1);
  EXPECT_EQ(At(101)["menu"]["id"].Int(), 1);
  EXPECT_EQ(At(101)["menu"]["row"].Int(), 1);
  EXPECT_EQ(At(111)["menu"]["id"].Int(), 11);
  EXPECT_EQ(At(111)["menu"]["depth"].Int(), 2);
  EXPECT_EQ(At(133)["menu"]["row"].Int(), 4);
  // Nothing moves or counts while the menu is open.
  for (int frame = 101; frame <= 160; ++frame) {
    ASSERT_EQ(At(frame)["stageClock"].Int(), At(100)["stageClock"].Int()) << frame;
    ASSERT_EQ(PlayerX(frame), PlayerX(100)) << frame;
  }
  const JsonValue& order = At(153)["partyOrder"];
  ASSERT_EQ(order.items.size(), 3u);
  EXPECT_EQ(order.items[0].Int(), 4);
  EXPECT_EQ(order.items[1].Int(), 5);
  EXPECT_EQ(order.items[2].Int(), 6);
  EXPECT_EQ(At(153)["menu"]["id"].Int(), 1);
  EXPECT_EQ(At(153)["leaderSlot"].Int(), 2);
  EXPECT_EQ(At(161)["pauseOpen"].Int(), 0);
  EXPECT_FALSE(At(161).Has("menu"));
}

TEST_F(StagePlayTest, TheNewLeaderWalksAtHerOwnSpeed) {
  ASSERT_EQ(session->frames.size(), kOpeningFrames + 200u);
  // Odile, now in the leader slot, walks 2.5 px a frame.
  EXPECT_EQ(PlayerX(171) - PlayerX(170), -2.5);
  EXPECT_EQ(At(171)["player"]["facing"].Int(), 180);
}

TEST_F(StagePlayTest, ScreenshotsAreWritten) {
  for (const char* name : {"walking.png", "shots.png", "order.png"}) {
    const std::string bytes = ReadTextFile(session->folder + "/" + name);
    ASSERT_GT(bytes.size(), 1000u) << name;
    EXPECT_EQ(bytes.substr(1, 3), "PNG") << name;
  }
}

}  // namespace

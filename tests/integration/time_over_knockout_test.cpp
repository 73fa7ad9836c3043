// Time over while the leader is down: the knock-out still counting when the clock runs out must not
// reach into the next game, whose heroine would stand invisible and deaf to every key.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

#include "support/json.h"
#include "support/run_game.h"

namespace {

// Stage 2 at the hardest level, seed 1: standing at the start until late, then walking up into the
// troopers' fire knocks the leader out in the clock's last second. Lock runs through the time-over
// boxes; the title starts a new game (Z on the press-start page, "ARCADE MODE", "NORMAL"); Lock runs
// through the opening; then she walks right, and Escape ends the game.
constexpr const char* kScript =
    "10451 up\n"
    "10801 x\n"
    "10825\n"
    "10830 z\n10832\n"
    "10840 z\n10842\n"
    "10850 z\n10852\n"
    "10860 x\n"
    "10930\n"
    "10940 right\n"
    "10970\n"
    "10980 esc\n";

TEST(TimeOverKnockoutTest, ANewGameAfterTimeOverDuringAKnockoutPlaysNormally) {
  const std::string folder = MakeTestDataFolder("time_over_knockout");
  WriteTextFile(folder + "/script.txt", kScript);
  const std::string trace = folder + "/t.jsonl";
  const GameRun result =
      RunFulgoramaExecutable({"--headless", "--no-draw", "--data", folder + "/data", "--seed", "1", "--stage", "2",
                              "--difficulty", "3", "--input", folder + "/script.txt", "--trace", trace,
                              "--max-frames", "11000"});
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  // By frame number: the frame in which the clock runs out reads no input of the stage, so it has
  // no line of its own.
  std::map<int, JsonValue> frames;
  for (const std::string& line : ReadLines(trace)) {
    JsonValue frame = ParseJson(line);
    const int number = frame["frame"].Int();
    frames.emplace(number, std::move(frame));
  }
  ASSERT_TRUE(frames.count(10799) && frames.count(10801)) << frames.size() << " frames";

  // The scene this test is about: the clock runs out while the knock-out delay counts.
  const JsonValue& lastStageFrame = frames.at(10799);
  ASSERT_EQ(lastStageFrame["screen"].text, "stage");
  ASSERT_EQ(lastStageFrame["stage"].Int(), 2);
  ASSERT_EQ(lastStageFrame["stageClock"].Int(), 10799);
  ASSERT_GT(lastStageFrame["knockoutDelay"].Int(), 0) << "the leader must be down when time runs out";
  ASSERT_EQ(frames.at(10801)["screen"].text, "dialogue") << "the time-over scene";

  // The new game's stage 1, after its opening.
  int stageOneFrames = 0;
  for (const auto& [number, frame] : frames) {
    if (number < 10801 || frame["screen"].text != "stage" || frame["stage"].Int() != 1) continue;
    ++stageOneFrames;
    ASSERT_EQ(frame["knockoutDelay"].Int(), 0) << number;
  }
  ASSERT_GT(stageOneFrames, 0) << "a new game was started";
  ASSERT_TRUE(frames.count(10940) && frames.count(10970));
  const JsonValue& beforeWalking = frames.at(10940);
  const JsonValue& afterWalking = frames.at(10970);
  ASSERT_EQ(beforeWalking["screen"].text, "stage");
  EXPECT_GT(afterWalking["player"]["x"].number, beforeWalking["player"]["x"].number) << "she walks";
  // Escape is heard again: the game ends at its frame instead of running to the frame limit.
  EXPECT_EQ(frames.rbegin()->first, 10980);
}

}  // namespace

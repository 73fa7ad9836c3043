// Stage 1's opening through the real executable: Fire taps step through the boxes, the trace shows
// each box's face and rows, and then the stage begins with its own music and the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/json.h"
#include "support/run_game.h"

namespace {

constexpr int kOpeningBoxes = 42;
constexpr int kFramesPerBox = 4;  // a tap every fourth frame: down for two frames, up for two
// Box n is on screen from frame 4(n-1)+1 to its tap at frame 4n, so box 42 ends at frame 168 and
// the stage's first frame is 169.
constexpr int kFirstStageFrame = kOpeningBoxes * kFramesPerBox + 1;

// Stage 1 from the test folder's data (the build's, with a save file of its own).
std::vector<std::string> StageOne(const std::string& folder, const std::string& script, int maxFrames) {
  // The fixed seed and difficulty make every run of a script the same; the trace file is always
  // t.jsonl in the folder, which the tests read back.
  return {"--headless",   "--data", folder + "/data", "--stage",   "1",
          "--difficulty", "1",      "--seed",         "3",         "--input",
          script,         "--trace", folder + "/t.jsonl", "--max-frames", std::to_string(maxFrames)};
}

// Each trace line is one frame's JSON object, in order, so frames[i] holds frame i + 1.
std::vector<JsonValue> ReadTrace(const std::string& path) {
  std::vector<JsonValue> frames;
  for (const std::string& line : ReadLines(path)) frames.push_back(ParseJson(line));
  return frames;
}

std::vector<std::string> Rows(const JsonValue& frame) {
  std::vector<std::string> rows;
  for (const JsonValue& row : frame["dialogue"]["rows"].items) rows.push_back(row.text);
  return rows;
}

TEST(OpeningSceneTest, FireTapsStepThroughEveryBoxAndThenTheStageBegins) {
  const std::string folder = MakeTestDataFolder("opening");
  std::string script;
  for (int box = 1; box <= kOpeningBoxes; ++box) {
    // Each box gets "4n z" to press Fire and "4n+2" with no keys to release it; for box 1 that is
    // "4 z" and "6".
    script += std::to_string(kFramesPerBox * box) + " z\n" + std::to_string(kFramesPerBox * box + 2) + "\n";
  }
  WriteTextFile(folder + "/taps.txt", script);
  const std::string trace = folder + "/t.jsonl";
  // 169 + 59 = 228 frames: all 168 opening frames and 60 stage frames, so the stage clock runs
  // from 1 to 60.
  std::vector<std::string> arguments = StageOne(folder, folder + "/taps.txt", kFirstStageFrame + 59);
  // Frame 1 shows box 1, frame 6 falls inside box 2 (frames 5 to 8), and frame 170 is the stage's
  // second frame.
  const std::pair<int, const char*> shots[] = {{1, "box1.png"}, {6, "box2.png"}, {kFirstStageFrame + 1, "stage.png"}};
  for (const auto& [frame, name] : shots) {
    arguments.push_back("--screenshot");
    arguments.push_back(std::to_string(frame) + ":" + folder + "/" + name);
  }
  const GameRun result = RunFulgoramaExecutable(arguments);
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  const std::vector<JsonValue> frames = ReadTrace(trace);
  ASSERT_EQ(frames.size(), static_cast<size_t>(kFirstStageFrame + 59));

  // Each box stays up from its first frame to the frame of its tap.
  std::vector<int> faces;
  // The opening occupies frames 1 to 168, which sit at indexes 0 to 167.
  for (int frame = 1; frame < kFirstStageFrame; ++frame) {
    const JsonValue& line = frames[frame - 1];
    ASSERT_EQ(line["screen"].text, "dialogue") << frame;
    ASSERT_EQ(line["currentMusic"].Int(), 2) << frame;
    ASSERT_EQ(line["stageClock"].Int(), 0) << "the stage waits for the story";
    ASSERT_EQ(line["dialogue"]["rows"].items.size(), 4u);
    // A frame with frame % 4 == 1 is the first frame of a box (1, 5, ..., 165), giving one face
    // per box; every other frame must repeat the previous frame's rows.
    if (frame % kFramesPerBox == 1) {
      faces.push_back(line["dialogue"]["face"].Int());
    } else {
      ASSERT_EQ(Rows(line), Rows(frames[frame - 2])) << "box changed between taps at frame " << frame;
    }
  }
  // One face value per box, 42 in all, in the order the boxes appear.
  const std::vector<int> expected = {
      121, 151, 161, 171, 181, 191, 201, 211, 221, 201, 121, 121, 121, 121, 221, 121, 121, 121, 151, 121, 121,
      171, 121, 121, 211, 171, 121, 121, 121, 151, 161, 121, 191, 181, 201, 121, 121, 211, 171, 181, 121, 121,
  };
  EXPECT_EQ(faces, expected);
  EXPECT_EQ(Rows(frames[0]), (std::vector<std::string>{"【ファンファーレ】", "はーい、みなさん！よく集まってくれました！",
                                                       "わたしは司会のファンファーレ。",
                                                       "まずは自己紹介をお願いしまーす！"}));
  // frames[4] is frame 5, the first frame of box 2; its fourth row is empty.
  EXPECT_EQ(Rows(frames[kFramesPerBox]), (std::vector<std::string>{"【オゼル】", "オゼルだ。この隊のまとめ役をしている。",
                                                                    "……で、これは何の集まりなんだ？", ""}));
  // frames[167] is frame 168, the last box's final frame.
  EXPECT_EQ(Rows(frames[kFirstStageFrame - 2])[1], "フルゴラマ、スタート！");

  // frames[168] is frame 169, the first frame after the last tap.
  const JsonValue& stage = frames[kFirstStageFrame - 1];
  EXPECT_EQ(stage["screen"].text, "stage");
  EXPECT_FALSE(stage.Has("dialogue"));
  EXPECT_EQ(stage["currentMusic"].Int(), 6);
  EXPECT_EQ(stage["stageClock"].Int(), 1);
  EXPECT_EQ(frames.back()["stageClock"].Int(), 60);

  for (const char* shot : {"box1.png", "box2.png", "stage.png"}) {
    // A PNG file's signature has "PNG" at bytes 1 to 3.
    EXPECT_EQ(ReadTextFile(folder + "/" + shot).substr(1, 3), "PNG") << shot;
  }
}

TEST(OpeningSceneTest, EscapeInTheOpeningEndsTheGameBeforeTheStage) {
  const std::string folder = MakeTestDataFolder("opening_escape");
  WriteTextFile(folder + "/escape.txt", "3 esc\n");
  const std::string trace = folder + "/t.jsonl";
  // The 100-frame limit is never reached: Escape on frame 3 ends the run, with status 0, after
  // three trace lines.
  const GameRun result = RunFulgoramaExecutable(StageOne(folder, folder + "/escape.txt", 100));
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  const std::vector<JsonValue> frames = ReadTrace(trace);
  ASSERT_EQ(frames.size(), 3u) << "no box and no stage frame after the Escape";
  for (const JsonValue& frame : frames) {
    EXPECT_EQ(frame["screen"].text, "dialogue");
    // Every frame still shows box 1, so its face is the first of the expected list.
    EXPECT_EQ(frame["dialogue"]["face"].Int(), 121);
  }
}

}  // namespace

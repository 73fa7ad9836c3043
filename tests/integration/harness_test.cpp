// The harness every later check relies on: options, input scripts, recording, the frame trace
// and screenshots, driven through the real executable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/bmp_pixels.h"
#include "support/json.h"
#include "support/run_game.h"

namespace {

// The folder of input scripts, set by the build; the determinism and record tests play
// title_to_stage.txt from it.
const std::string kScripts = FULGORAMA_SCRIPTS_DIR;

// The build's data with a save file of its own, so that a key assignment saved while playing
// the build cannot change what these tests see.
const std::string& TestData() {
  // A function-local static, so the folder is made once per test process and shared by every test
  // here that goes through Headless.
  static const std::string data = MakeTestDataFolder("harness") + "/data";
  return data;
}

// The extra options follow the headless and data options, in the order given.
std::vector<std::string> Headless(std::vector<std::string> extra) {
  std::vector<std::string> arguments = {"--headless", "--data", TestData()};
  arguments.insert(arguments.end(), extra.begin(), extra.end());
  return arguments;
}

TEST(HarnessTest, TheTraceHasOneLinePerFrameWithEveryField) {
  const std::string folder = MakeTestFolder("trace_fields");
  const std::string trace = folder + "/t.jsonl";
  // With no input script the game stays on the title, which is why every line below is expected to
  // show that screen.
  const GameRun result = RunFulgoramaExecutable(Headless({"--max-frames", "300", "--trace", trace, "--seed", "1"}));
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  const std::vector<std::string> lines = ReadLines(trace);
  ASSERT_EQ(lines.size(), 300u);
  // The fields that must be numbers on every line; the trace's other fields are checked by shape
  // only.
  const char* numbers[] = {"frame", "scene", "stage", "difficulty", "stageClock", "clearCountdown", "pauseOpen",
                           "continueOpen", "knockoutDelay", "experience", "specialGauge", "fireCooldown",
                           "leaderSlot", "currentMusic"};
  for (size_t index = 0; index < lines.size(); ++index) {
    // The 1-based index is traced because it must equal each line's frame field.
    SCOPED_TRACE(index + 1);
    const JsonValue line = ParseJson(lines[index]);
    EXPECT_EQ(line["frame"].Int(), static_cast<int>(index + 1));
    for (const char* name : numbers) EXPECT_EQ(line[name].kind, JsonValue::Kind::Number) << name;
    EXPECT_EQ(line["screen"].text, "title");
    EXPECT_EQ(line["partyOrder"].items.size(), 3u);
    EXPECT_EQ(line["hitPoints"].items.size(), 8u);
    for (const char* name : {"x", "y", "facing", "walkCounter"}) EXPECT_TRUE(line["player"].Has(name)) << name;
    for (const char* name : {"x", "y"}) EXPECT_TRUE(line["camera"].Has(name)) << name;
    for (const char* name : {"playerShots", "enemies", "enemyBullets", "effects", "walls"}) {
      EXPECT_TRUE(line["pools"].Has(name)) << name;
    }
    EXPECT_EQ(line["enemyTypes"].kind, JsonValue::Kind::Object);
    for (const char* name : {"fire", "lock", "special", "switch", "spare", "pause"}) {
      EXPECT_TRUE(line["padButton"].Has(name)) << name;
    }
  }
  const JsonValue first = ParseJson(lines.front());
  // The first frame already carries the default pad buttons, 5 for Fire and 8 for Pause.
  EXPECT_EQ(first["padButton"]["fire"].Int(), 5);
  EXPECT_EQ(first["padButton"]["pause"].Int(), 8);
}

TEST(HarnessTest, TheSameSeedDataAndInputGiveTheSameTraceByteForByte) {
  const std::string folder = MakeTestFolder("determinism");
  std::vector<std::string> traces;
  // Two runs with the same seed, data, input and frame limit must write traces that match byte for
  // byte.
  for (int runIndex = 0; runIndex < 2; ++runIndex) {
    const std::string trace = folder + "/t" + std::to_string(runIndex) + ".jsonl";
    const GameRun result = RunFulgoramaExecutable(Headless(
        {"--seed", "42", "--input", kScripts + "/title_to_stage.txt", "--trace", trace, "--max-frames", "400"}));
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    traces.push_back(ReadTextFile(trace));
  }
  ASSERT_FALSE(traces[0].empty());
  // The script walks the title's menus into a stage, where the random numbers are drawn.
  EXPECT_NE(traces[0].find("\"screen\":\"stage\""), std::string::npos);
  EXPECT_EQ(traces[0], traces[1]);
}

TEST(HarnessTest, DrawingOrNotGivesTheSameTrace) {
  // Without drawing, the world's sprites are not even worked out: nothing they do may count.
  const std::string folder = MakeTestFolder("drawn_or_not");
  std::vector<std::string> traces;
  // The same bot run on the last stage, once drawn and once with --no-draw, so any effect drawing
  // has on the game would show up as a difference.
  for (const bool draw : {true, false}) {
    const std::string trace = folder + (draw ? "/drawn.jsonl" : "/blank.jsonl");
    std::vector<std::string> arguments = {"--seed", "4", "--stage", "7", "--difficulty", "3", "--bot",
                                          "--max-frames", "400", "--trace", trace};
    if (!draw) arguments.push_back("--no-draw");
    const GameRun result = RunFulgoramaExecutable(Headless(arguments));
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    traces.push_back(ReadTextFile(trace));
  }
  // 400 lines shows that the drawn run played every frame before the traces are compared.
  ASSERT_EQ(std::count(traces[0].begin(), traces[0].end(), '\n'), 400);
  EXPECT_EQ(traces[0], traces[1]);
}

TEST(HarnessTest, ARecordedSessionReplaysAsTheSameTrace) {
  const std::string folder = MakeTestFolder("record");
  const std::string record = folder + "/record.txt";
  const std::string first = folder + "/first.jsonl";
  const std::string second = folder + "/second.jsonl";
  // This run has no frame limit. The recording it writes is then played back alone with the same
  // seed, and the second run must give the same trace.
  GameRun result = RunFulgoramaExecutable(Headless({"--seed", "9", "--input", kScripts + "/title_to_stage.txt",
                                                    "--record", record, "--trace", first}));
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  result = RunFulgoramaExecutable(Headless({"--seed", "9", "--input", record, "--trace", second}));
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  EXPECT_EQ(ReadTextFile(first), ReadTextFile(second));
  const std::string recorded = ReadTextFile(record);
  // Each recorded line is a frame and the keys held from it on. These three are changes the script
  // makes, and they must appear as such lines.
  EXPECT_NE(recorded.find("\n20 z\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("\n112 down right\n"), std::string::npos) << recorded;
  EXPECT_NE(recorded.find("\n242 esc\n"), std::string::npos) << recorded;
}

TEST(HarnessTest, EscapeEndsTheGameAtItsFrame) {
  const std::string folder = MakeTestFolder("escape");
  const std::string script = folder + "/escape.txt";
  const std::string trace = folder + "/t.jsonl";
  // Escape pressed on frame 15 ends the run. A trace of exactly 15 lines shows that the escape
  // frame is still traced and that nothing follows it.
  WriteTextFile(script, "15 esc\n");
  const GameRun result = RunFulgoramaExecutable(Headless({"--input", script, "--trace", trace}));
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  EXPECT_EQ(ReadLines(trace).size(), 15u);
  EXPECT_TRUE(result.errorOutput.empty()) << result.errorOutput;
}

TEST(HarnessTest, APracticeStartSkipsTheTitle) {
  const std::string folder = MakeTestFolder("practice");
  const std::string trace = folder + "/t.jsonl";
  // Giving a stage and a difficulty starts there directly, so even the first traced frame is
  // already the stage.
  const GameRun result = RunFulgoramaExecutable(
      Headless({"--stage", "3", "--difficulty", "2", "--max-frames", "2", "--trace", trace}));
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  const std::vector<std::string> lines = ReadLines(trace);
  ASSERT_EQ(lines.size(), 2u);
  const JsonValue line = ParseJson(lines[0]);
  EXPECT_EQ(line["screen"].text, "stage");
  EXPECT_EQ(line["stage"].Int(), 3);
  EXPECT_EQ(line["difficulty"].Int(), 2);
  EXPECT_EQ(line["scene"].Int(), 1);
}

TEST(HarnessTest, BadOptionsAndScriptsExitWithStatusTwoAndOneLine) {
  const std::string folder = MakeTestFolder("bad_options");
  const std::string badScript = folder + "/bad.txt";
  WriteTextFile(badScript, "# fine\n10 z\n12 fire\n");
  struct Case {
    std::vector<std::string> arguments;
    const char* mentions;
  };
  // Every case must exit with status 2 and a message naming the offending option, value, file or
  // line.
  const std::vector<Case> cases = {
      {{"--wobble"}, "--wobble"},
      {{"--headless", "--max-frames", "-3"}, "--max-frames"},
      {{"--headless", "--seed", "seven"}, "seven"},
      {{"--headless", "--input", badScript}, "line 3"},
      {{"--headless", "--input", folder + "/missing.txt"}, "missing.txt"},
      {{"--headless", "--data", folder + "/no-such-folder"}, "no-such-folder"},
      {{"--headless", "--trace", folder + "/no-such-folder/t.jsonl"}, "t.jsonl"},
      {{"--headless", "--record", folder + "/no-such-folder/r.txt"}, "r.txt"},
      {{"--stage", "9", "--difficulty", "1"}, "9"},
      {{"--headless", "--bot", "--input", badScript}, "--bot"},
  };
  for (const Case& badCase : cases) {
    // The last argument is enough to tell which case failed.
    SCOPED_TRACE(badCase.arguments.back());
    const GameRun result = RunFulgoramaExecutable(badCase.arguments);
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_NE(result.errorOutput.find(badCase.mentions), std::string::npos) << result.errorOutput;
    // The first newline must be the last character, so the message is exactly one line. Empty
    // output would also pass this check, because npos equals size minus one on an empty string,
    // but the check for the mentioned text above fails then.
    EXPECT_EQ(result.errorOutput.find('\n'), result.errorOutput.size() - 1) << result.errorOutput;
  }
}

TEST(HarnessTest, ScreenshotsAreWholeFramesAndBlackWithoutDrawing) {
  const std::string folder = MakeTestFolder("screenshots");
  const std::string drawn = folder + "/drawn.bmp";
  const std::string blank = folder + "/blank.bmp";
  const std::string png = folder + "/frame.png";
  // One run writes a BMP at frame 2 and a PNG at frame 3; the tests go by the file ending for the
  // format.
  GameRun result = RunFulgoramaExecutable(
      Headless({"--max-frames", "3", "--screenshot", "2:" + drawn, "--screenshot", "3:" + png}));
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  // Without drawing, the frame-2 screenshot must still be a whole 640 by 480 frame, with every
  // pixel zero.
  result = RunFulgoramaExecutable(Headless({"--no-draw", "--max-frames", "3", "--screenshot", "2:" + blank}));
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;

  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> blankPixels = ReadBmp(blank, width, height);
  ASSERT_EQ(width, 640);
  ASSERT_EQ(height, 480);
  ASSERT_EQ(blankPixels.size(), 640u * 480u);
  for (std::uint32_t pixel : blankPixels) ASSERT_EQ(pixel, 0u);

  const std::vector<std::uint32_t> drawnPixels = ReadBmp(drawn, width, height);
  EXPECT_EQ(width, 640);
  EXPECT_EQ(height, 480);
  ASSERT_EQ(drawnPixels.size(), 640u * 480u);
  // The title's second frame: its picture over the background, the start line showing.
  const PictureContent content = ContentOf(drawnPixels);
  // More than three quarters lit means over 230400 of the 307200 pixels; together with 256 or more
  // colours this rules out a blank or near-blank frame.
  EXPECT_GT(content.litPixels, drawnPixels.size() * 3 / 4);
  EXPECT_GE(content.distinctColours, 256u);
  const std::string pngBytes = ReadTextFile(png);
  ASSERT_GT(pngBytes.size(), 24u);
  // Bytes 1 to 3 of the PNG signature spell PNG.
  EXPECT_EQ(pngBytes.substr(1, 3), "PNG");
  // IHDR: width and height, big-endian.
  EXPECT_EQ(static_cast<std::uint8_t>(pngBytes[18]) << 8 | static_cast<std::uint8_t>(pngBytes[19]), 640);
  // Height is the IHDR field at bytes 20 to 23. Only the low two bytes of width and height are
  // read, which is enough for 640 and 480.
  EXPECT_EQ(static_cast<std::uint8_t>(pngBytes[22]) << 8 | static_cast<std::uint8_t>(pngBytes[23]), 480);
}

}  // namespace

namespace {

TEST(HarnessTest, AMissingDataFolderIsOneMessageAndTheGameRunsOn) {
  const std::string folder = MakeTestFolder("empty_data");
  const std::string trace = folder + "/t.jsonl";
  // Headless is not used here: the data folder is the empty test folder itself, so none of the
  // game's data folders exist in it.
  const GameRun result =
      RunFulgoramaExecutable({"--headless", "--data", folder, "--max-frames", "30", "--trace", trace});
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  EXPECT_EQ(ReadLines(trace).size(), 30u);
  // One line per missing folder (pictures, sounds, music), not one per file.
  EXPECT_EQ(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 3) << result.errorOutput;
  // The message names the missing folder, and Data01 must be among them.
  EXPECT_NE(result.errorOutput.find("Data01"), std::string::npos) << result.errorOutput;
}

}  // namespace

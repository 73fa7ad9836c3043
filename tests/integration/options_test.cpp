// The options screen in the real program, driven by input scripts: opened in a stage it leaves the
// world exactly where it stood; opened from the title it returns to the same page; and the
// settings file is read and written only by the runs that keep settings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "support/json.h"
#include "support/run_game.h"

namespace {

struct ScriptedRun {
  GameRun result;
  std::vector<std::string> lines;  // the trace
};

class OptionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestDataFolder("options");
    // No player's settings from the machine running the tests.
    setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
  }

  ScriptedRun Run(const std::string& name, const std::string& script, std::vector<std::string> arguments) {
    const std::string scriptPath = folder_ + "/" + name + ".input";
    const std::string tracePath = folder_ + "/" + name + ".jsonl";
    WriteTextFile(scriptPath, script);
    arguments.insert(arguments.end(), {"--headless", "--no-draw", "--data", folder_ + "/data", "--seed", "4",
                                       "--input", scriptPath, "--trace", tracePath});
    ScriptedRun run;
    run.result = RunFulgoramaExecutable(arguments);
    run.lines = ReadLines(tracePath);
    return run;
  }

  std::string PlayersFile() const { return folder_ + "/config/fulgorama/settings.ini"; }

  std::string folder_;
};

// A trace line without its frame number, to compare frames of two runs.
std::string WithoutFrame(const std::string& line) {
  const size_t comma = line.find(',');
  return comma == std::string::npos ? line : line.substr(comma);
}

// Stage 2 played twice on the same script; the second time the options screen is opened at frame
// 130, used for 20 frames (a volume changed, the controls page looked at) and closed, with every
// later line of the script 20 frames later. Leaving out the options' frames, the two traces are
// the same frame for frame.
TEST_F(OptionsTest, OpenedInAStageTheOptionsLeaveTheWorldExactlyWhereItStood) {
  const std::map<int, std::string> play = {{20, "right"}, {50, "right z"}, {80, ""},       {90, "down c"},
                                           {120, ""},     {140, "a"},      {141, ""},       {160, "space"},
                                           {161, ""},     {170, "down"},   {171, ""},       {175, "space"},
                                           {176, ""},     {200, "left z"}, {240, "up x z"}, {255, ""}};
  const std::map<int, std::string> options = {{130, "f1"}, {131, ""},  {134, "down"}, {135, ""}, {136, "left"},
                                              {137, ""},   {138, "up"}, {139, ""},     {140, "up"}, {141, ""},
                                              {142, "up"}, {143, ""},   {144, "z"},    {145, ""},   {147, "x"},
                                              {148, ""},   {150, "f1"}, {151, ""}};
  constexpr int kOptionsFrames = 20;
  std::string plain;
  std::string withOptions;
  for (const auto& [frame, keys] : play) {
    plain += std::to_string(frame) + " " + keys + "\n";
    if (frame < 130) withOptions += std::to_string(frame) + " " + keys + "\n";
  }
  for (const auto& [frame, keys] : options) withOptions += std::to_string(frame) + " " + keys + "\n";
  for (const auto& [frame, keys] : play) {
    if (frame >= 130) withOptions += std::to_string(frame + kOptionsFrames) + " " + keys + "\n";
  }
  const std::vector<std::string> stage = {"--stage", "2", "--difficulty", "1"};
  std::vector<std::string> longer = stage;
  longer.insert(longer.end(), {"--max-frames", std::to_string(280 + kOptionsFrames)});
  std::vector<std::string> shorter = stage;
  shorter.insert(shorter.end(), {"--max-frames", "280"});
  const ScriptedRun without = Run("without", plain, shorter);
  const ScriptedRun with = Run("with", withOptions, longer);
  ASSERT_EQ(without.result.exitStatus, 0) << without.result.errorOutput;
  ASSERT_EQ(with.result.exitStatus, 0) << with.result.errorOutput;
  ASSERT_EQ(without.lines.size(), 280u);
  ASSERT_EQ(with.lines.size(), 280u + kOptionsFrames);

  std::vector<std::string> stageFrames;
  const JsonValue before = ParseJson(with.lines[129]);
  for (const std::string& line : with.lines) {
    const JsonValue frame = ParseJson(line);
    if (frame["screen"].text != "options") {
      stageFrames.push_back(WithoutFrame(line));
      continue;
    }
    // While the screen is open the world stands still.
    for (const char* field : {"stageClock", "experience", "specialGauge", "fireCooldown", "leaderSlot"}) {
      ASSERT_EQ(frame[field].Int(), before[field].Int()) << field << " in frame " << frame["frame"].Int();
    }
    ASSERT_EQ(frame["player"]["x"].number, before["player"]["x"].number);
    ASSERT_EQ(frame["pools"]["enemyBullets"].Int(), before["pools"]["enemyBullets"].Int());
    ASSERT_EQ(frame["pools"]["enemies"].Int(), before["pools"]["enemies"].Int());
  }
  ASSERT_EQ(stageFrames.size(), without.lines.size());
  for (size_t index = 0; index < stageFrames.size(); ++index) {
    ASSERT_EQ(stageFrames[index], WithoutFrame(without.lines[index])) << "stage frame " << index + 1;
  }
  // What was done in the screen: the sound volume down one step, the controls page and back.
  const JsonValue opened = ParseJson(with.lines[130]);
  EXPECT_EQ(opened["screen"].text, "options");
  EXPECT_EQ(opened["options"]["row"].Int(), 1);
  EXPECT_EQ(ParseJson(with.lines[137])["options"]["soundVolume"].Int(), 9);
  EXPECT_EQ(ParseJson(with.lines[145])["options"]["page"].text, "controls");
  EXPECT_EQ(ParseJson(with.lines[148])["options"]["page"].text, "options");
  EXPECT_FALSE(std::filesystem::exists(PlayersFile())) << "a headless run writes no settings";
}

TEST_F(OptionsTest, OpenedFromTheTitleTheOptionsReturnToTheSamePage) {
  // The main menu, the options and out again, then Fire: "ARCADE MODE" still has the cursor.
  const ScriptedRun run = Run("title", "5 z\n6\n10 down\n11\n15 f1\n16\n20 down\n21\n25 f1\n26\n30 up\n31\n35 z\n36\n",
                              {"--max-frames", "40"});
  ASSERT_EQ(run.result.exitStatus, 0) << run.result.errorOutput;
  ASSERT_EQ(run.lines.size(), 40u);
  std::vector<std::string> screens;
  for (const std::string& line : run.lines) {
    const std::string screen = ParseJson(line)["screen"].text;
    if (screens.empty() || screens.back() != screen) screens.push_back(screen);
  }
  EXPECT_EQ(screens, (std::vector<std::string>{"title", "options", "title", "difficulty"}));
  EXPECT_EQ(ParseJson(run.lines[20])["options"]["row"].Int(), 2) << "Down moved the options' cursor, not the title's";
  // The press-start page too; Escape leaves the game from the options as from any screen.
  const ScriptedRun start = Run("start", "5 f1\n6\n10 esc\n", {"--max-frames", "40"});
  EXPECT_EQ(start.result.exitStatus, 0);
  ASSERT_EQ(start.lines.size(), 10u);
  EXPECT_EQ(ParseJson(start.lines[5])["screen"].text, "options");
}

TEST_F(OptionsTest, OnlyARunThatKeepsSettingsReadsAndWritesTheFile) {
  std::filesystem::create_directories(folder_ + "/config/fulgorama");
  WriteTextFile(PlayersFile(), "# mine\nmusic_volume = 3\nkey_fire = J\n");
  // Open the options, the music up two steps, close them.
  const std::string script = "5 f1\n6\n10 right\n11\n12 right\n13\n15 f1\n16\n";

  const ScriptedRun headless = Run("headless", script, {"--max-frames", "20"});
  ASSERT_EQ(headless.result.exitStatus, 0) << headless.result.errorOutput;
  EXPECT_EQ(ParseJson(headless.lines[6])["options"]["musicVolume"].Int(), 10) << "the player's file is not read";
  EXPECT_EQ(ParseJson(headless.lines[6])["options"]["keys"]["fire"].text, "Z");
  EXPECT_EQ(ReadTextFile(PlayersFile()), "# mine\nmusic_volume = 3\nkey_fire = J\n") << "nor written";

  const ScriptedRun named = Run("named", script, {"--settings", PlayersFile(), "--max-frames", "20"});
  ASSERT_EQ(named.result.exitStatus, 0) << named.result.errorOutput;
  EXPECT_EQ(named.result.errorOutput, "");
  EXPECT_EQ(ParseJson(named.lines[6])["options"]["musicVolume"].Int(), 3);
  EXPECT_EQ(ParseJson(named.lines[6])["options"]["keys"]["fire"].text, "J");
  const std::string written = ReadTextFile(PlayersFile());
  EXPECT_NE(written.find("\nmusic_volume = 5\n"), std::string::npos) << written;
  EXPECT_NE(written.find("\nkey_fire = J\n"), std::string::npos) << written;
  EXPECT_EQ(written.rfind("# ", 0), 0u) << written;

  // A damaged file: one line, the defaults, and the file left as it was.
  const std::string damaged = folder_ + "/damaged.ini";
  WriteTextFile(damaged, std::string("music_volume = 3\n\0\0\0", 20));
  const ScriptedRun onDamaged = Run("damaged", script, {"--settings", damaged, "--max-frames", "20"});
  ASSERT_EQ(onDamaged.result.exitStatus, 0);
  EXPECT_EQ(std::count(onDamaged.result.errorOutput.begin(), onDamaged.result.errorOutput.end(), '\n'), 1)
      << onDamaged.result.errorOutput;
  EXPECT_NE(onDamaged.result.errorOutput.find(damaged), std::string::npos) << onDamaged.result.errorOutput;
  EXPECT_EQ(ParseJson(onDamaged.lines[6])["options"]["musicVolume"].Int(), 10);
  EXPECT_EQ(ReadTextFile(damaged), std::string("music_volume = 3\n\0\0\0", 20));
}

// A key chosen in the options goes into the input record, so the session replays with the same
// choice: recorded from a script that gives Fire the J key (key:106) and then fires, replayed from
// the record, the two traces are the same.
TEST_F(OptionsTest, AKeyChosenInTheOptionsIsRecordedAndReplays) {
  // The options, down to FIRE, Fire, the key marked J; closed; then in the stage Fire (z) held.
  const std::string script = "5 f1\n6\n8 down\n9\n10 down\n11\n12 down\n13\n14 down\n15\n16 z\n17\n"
                             "20 key:106\n22 f1\n23\n30 z\n60\n";
  const std::string record = folder_ + "/record.txt";
  const ScriptedRun recorded =
      Run("recorded", script, {"--stage", "2", "--difficulty", "1", "--max-frames", "70", "--record", record});
  ASSERT_EQ(recorded.result.exitStatus, 0) << recorded.result.errorOutput;
  ASSERT_EQ(recorded.lines.size(), 70u);
  EXPECT_EQ(ParseJson(recorded.lines[21])["options"]["keys"]["fire"].text, "J");
  EXPECT_NE(ReadTextFile(record).find("\n20 key:106\n"), std::string::npos) << ReadTextFile(record);
  bool fired = false;
  for (const std::string& line : recorded.lines) fired = fired || ParseJson(line)["pools"]["playerShots"].Int() > 0;
  EXPECT_TRUE(fired) << "z still means Fire in a script, whichever key Fire has";

  const ScriptedRun replayed = Run("replayed", ReadTextFile(record), {"--stage", "2", "--difficulty", "1",
                                                                    "--max-frames", "70"});
  ASSERT_EQ(replayed.result.exitStatus, 0) << replayed.result.errorOutput;
  EXPECT_EQ(replayed.lines, recorded.lines);
}

}  // namespace

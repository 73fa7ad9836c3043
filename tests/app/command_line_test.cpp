/*
 * Tests ParseCommandLine through a helper that builds an argv from strings, covering every option
 * read back, the bot and its profile, relative paths turned absolute, the defaults with nothing
 * given, and rejected arguments. Each rejection must name the offending option or value in a
 * single-line message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace {

bool Parse(std::vector<std::string> arguments, GameOptions& options, std::string& error) {
  // The first argv entry stands in the program name's place, so the listed arguments start at
  // argv[1].
  arguments.insert(arguments.begin(), "fulgorama");
  std::vector<const char*> argv;
  // The c_str pointers stay valid because arguments is not changed again while argv is in use.
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());
  return ParseCommandLine(static_cast<int>(argv.size()), argv.data(), options, error);
}

TEST(CommandLineTest, ReadsEveryOption) {
  GameOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"--data", "/srv/data", "--headless", "--no-draw", "--seed", "4294967295", "--input", "/a/in.txt",
                     "--record", "/a/rec.txt", "--trace", "/a/t.jsonl", "--max-frames", "300", "--screenshot",
                     "12:/a/one.png", "--screenshot", "40:/a/two.BMP", "--stage", "7", "--difficulty", "3",
                     "--language", "en"},
                    options, error))
      << error;
  EXPECT_EQ(options.dataFolder, "/srv/data");
  EXPECT_TRUE(options.headless);
  EXPECT_TRUE(options.noDraw);
  EXPECT_TRUE(options.hasSeed);
  // 4294967295 is the largest 32-bit unsigned value and is accepted, while 99999999999 is rejected
  // further down.
  EXPECT_EQ(options.seed, 4294967295u);
  EXPECT_EQ(options.inputPath, "/a/in.txt");
  EXPECT_EQ(options.recordPath, "/a/rec.txt");
  EXPECT_EQ(options.tracePath, "/a/t.jsonl");
  EXPECT_EQ(options.maxFrames, 300);
  ASSERT_EQ(options.screenshots.size(), 2u);
  EXPECT_EQ(options.screenshots[0].frame, 12);
  EXPECT_EQ(options.screenshots[0].path, "/a/one.png");
  // The second screenshot ends in an upper-case ".BMP" and is still accepted; only its frame is
  // checked here.
  EXPECT_EQ(options.screenshots[1].frame, 40);
  EXPECT_EQ(options.practiceStage, 7);
  EXPECT_EQ(options.practiceDifficulty, 3);
  EXPECT_EQ(options.language, "en");
}

TEST(CommandLineTest, TheBotPlaysWithEveryOptionButAnInputScript) {
  GameOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"--bot", "--headless", "--no-draw", "--stage", "2", "--difficulty", "3", "--record", "/a/r.txt",
                     "--trace", "/a/t.jsonl", "--max-frames", "9"},
                    options, error))
      << error;
  EXPECT_TRUE(options.bot);
  EXPECT_FALSE(options.checkInvariants);
  // The same options object is parsed into again; --check-invariants is set by this call alone.
  ASSERT_TRUE(Parse({"--check-invariants"}, options, error)) << error;
  EXPECT_TRUE(options.checkInvariants);
  // --bot together with an input script is refused, with a message that names --bot.
  EXPECT_FALSE(Parse({"--bot", "--input", "/a/in.txt"}, options, error));
  EXPECT_NE(error.find("--bot"), std::string::npos) << error;
}

TEST(CommandLineTest, TheBotPlaysAsTheExpertUnlessToldToPlayAsAHuman) {
  GameOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"--bot"}, options, error)) << error;
  EXPECT_EQ(options.botProfile, BotProfile::Expert);
  ASSERT_TRUE(Parse({"--bot", "--bot-profile", "human"}, options, error)) << error;
  EXPECT_EQ(options.botProfile, BotProfile::Human);
  // The profile may come before --bot.
  ASSERT_TRUE(Parse({"--bot-profile", "expert", "--bot"}, options, error)) << error;
  EXPECT_EQ(options.botProfile, BotProfile::Expert);

  struct Bad {
    std::vector<std::string> arguments;
    const char* named;  // in the message
  };
  const std::vector<Bad> bad = {
      {{"--bot", "--bot-profile", "Human"}, "\"Human\""},
      {{"--bot", "--bot-profile", ""}, "expert or human"},
      {{"--bot", "--bot-profile"}, "needs a value"},
      {{"--bot-profile", "human"}, "goes with --bot"},
  };
  for (const Bad& c : bad) {
    EXPECT_FALSE(Parse(c.arguments, options, error)) << c.named;
    EXPECT_NE(error.find(c.named), std::string::npos) << error;
  }
}

TEST(CommandLineTest, RelativePathsBecomeAbsoluteBeforeTheGameMovesIntoItsDataFolder) {
  GameOptions options;
  std::string error;
  // --data comes after the other paths, yet they are still made absolute.
  ASSERT_TRUE(Parse({"--trace", "t.jsonl", "--screenshot", "3:shots/a.png", "--data", "data"}, options, error));
  EXPECT_EQ(options.tracePath.front(), '/');
  EXPECT_NE(options.tracePath.find("/t.jsonl"), std::string::npos);
  EXPECT_EQ(options.screenshots[0].path.front(), '/');
  EXPECT_EQ(options.dataFolder.front(), '/');
}

TEST(CommandLineTest, ASettingsFileIsNamedByAnAbsolutePath) {
  GameOptions options;
  std::string error;
  ASSERT_TRUE(Parse({"--headless", "--settings", "mine.ini"}, options, error)) << error;
  EXPECT_EQ(options.settingsPath.front(), '/');
  EXPECT_NE(options.settingsPath.find("/mine.ini"), std::string::npos);
  // The options still hold a settings path from the call before, so the empty result shows each
  // parse starts the options over.
  ASSERT_TRUE(Parse({}, options, error));
  EXPECT_EQ(options.settingsPath, "") << "without --settings the game decides where they live";
}

TEST(CommandLineTest, NothingGivenMeansAnOrdinaryWindowedGame) {
  GameOptions options;
  std::string error;
  ASSERT_TRUE(Parse({}, options, error));
  EXPECT_FALSE(options.headless);
  EXPECT_FALSE(options.hasSeed);
  EXPECT_EQ(options.maxFrames, 0);
  EXPECT_EQ(options.practiceStage, 0);
  EXPECT_FALSE(options.bot);
  EXPECT_EQ(options.language, "") << "the story's language is chosen as usual";
}

TEST(CommandLineTest, RejectsBadOptionsAndValuesWithAMessageNamingThem) {
  struct Case {
    std::vector<std::string> arguments;
    const char* mentions;
  };
  // Stages 1 to 7 and difficulties 1 to 3 pass elsewhere, so 8, 0 and 4 fall just outside; --stage
  // and --difficulty need each other, and --no-draw needs --headless.
  const Case cases[] = {
      {{"--fullscreen"}, "--fullscreen"},
      {{"--seed"}, "--seed"},
      {{"--seed", "-1"}, "-1"},
      {{"--seed", "12x"}, "12x"},
      {{"--seed", "99999999999"}, "99999999999"},
      {{"--max-frames", "0"}, "--max-frames"},
      {{"--max-frames", "ten"}, "ten"},
      {{"--screenshot", "shot.png"}, "shot.png"},
      {{"--screenshot", "0:shot.png"}, "0:shot.png"},
      {{"--screenshot", "5:"}, "5:"},
      {{"--screenshot", "5:shot.jpg"}, "shot.jpg"},
      {{"--stage", "8", "--difficulty", "1"}, "8"},
      {{"--stage", "0", "--difficulty", "1"}, "0"},
      {{"--stage", "2", "--difficulty", "4"}, "4"},
      {{"--stage", "2"}, "--difficulty"},
      {{"--difficulty", "2"}, "--stage"},
      {{"--no-draw"}, "--headless"},
      {{"--trace", ""}, "--trace"},
      {{"--data", ""}, "--data"},
      {{"--settings", ""}, "--settings"},
      {{"--settings"}, "--settings"},
      {{"--language"}, "--language"},
      {{"--language", ""}, "--language"},
  };
  for (const Case& badCase : cases) {
    GameOptions options;
    std::string error;
    // Each failure is labelled with the first argument of its case.
    SCOPED_TRACE(badCase.arguments.front());
    EXPECT_FALSE(Parse(badCase.arguments, options, error));
    EXPECT_NE(error.find(badCase.mentions), std::string::npos) << error;
    // The message must stay on one line.
    EXPECT_EQ(error.find('\n'), std::string::npos) << "one line: " << error;
  }
}

}  // namespace

// The story's language through the real program, read from its frame trace: a headless run tells
// it in Japanese whatever the locale, byte for byte as before; --language en tells the opening, a
// time over and the ending in English and changes nothing else; a language the story has not is
// refused in one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/json.h"
#include "support/run_game.h"

namespace {

const std::string kSessions = std::string(FULGORAMA_SCRIPTS_DIR) + "/../../golden/sessions";

// The game run with a locale of its own: LANG as given, the variables before it unset.
GameRun RunWithLocale(const std::string& lang, const std::vector<std::string>& arguments) {
  std::string command = "env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG=" + ShellQuote(lang) + " " +
                        ShellQuote(FULGORAMA_EXECUTABLE);
  for (const std::string& argument : arguments) command += " " + ShellQuote(argument);
  return RunShellCommand(command + " 2>&1 >/dev/null");
}

std::vector<std::string> Rows(const JsonValue& frame) {
  std::vector<std::string> rows;
  for (const JsonValue& row : frame["dialogue"]["rows"].items) rows.push_back(row.text);
  return rows;
}

// The trace's lines with every box's rows left out: what the story's language must not change. The
// rows end the dialogue object, which the enemy counts follow.
std::vector<std::string> WithoutRows(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (std::string line : lines) {
    const size_t rows = line.find("\"rows\":[");
    const size_t end = line.find("},\"enemyTypes\":", rows == std::string::npos ? line.size() : rows);
    if (end != std::string::npos) line.erase(rows, end - rows);
    kept.push_back(line);
  }
  return kept;
}

// Where two traces first differ, or "the same".
std::string FirstDifference(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (size_t line = 0; line < std::min(a.size(), b.size()); ++line) {
    if (a[line] != b[line]) return "line " + std::to_string(line + 1) + ":\n" + a[line] + "\n" + b[line];
  }
  return a.size() == b.size() ? "the same" : "lengths " + std::to_string(a.size()) + " and " + std::to_string(b.size());
}

bool PlainAscii(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char letter) { return letter >= 0x20 && letter <= 0x7E; });
}

class StoryLanguageRunTest : public ::testing::Test {
 protected:
  void SetUp() override { folder_ = MakeTestDataFolder("story_language"); }

  // Runs a session headless with the extra options; the trace's lines.
  std::vector<std::string> Session(const std::string& name, const std::string& lang,
                                   std::vector<std::string> options) {
    const std::string trace = folder_ + "/" + name + ".jsonl";
    options.insert(options.end(), {"--headless", "--no-draw", "--data", folder_ + "/data", "--trace", trace});
    const GameRun result = RunWithLocale(lang, options);
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    return ReadLines(trace);
  }

  std::string folder_;
};

std::vector<std::string> OpeningTaps(const std::string& folder) {
  std::string script;
  for (int box = 1; box <= 42; ++box) script += std::to_string(4 * box) + " z\n" + std::to_string(4 * box + 2) + "\n";
  WriteTextFile(folder + "/taps.txt", script);
  return {"--stage", "1", "--difficulty", "1", "--seed", "3", "--input", folder + "/taps.txt", "--max-frames", "200"};
}

TEST_F(StoryLanguageRunTest, HeadlessRunsTellTheStoryInJapaneseAndEnglishChangesOnlyTheRows) {
  const std::vector<std::string> options = OpeningTaps(folder_);
  const std::vector<std::string> plain = Session("plain", "en_US.UTF-8", options);
  std::vector<std::string> japaneseOptions = options;
  japaneseOptions.insert(japaneseOptions.end(), {"--language", "ja"});
  EXPECT_EQ(FirstDifference(Session("japanese", "en_US.UTF-8", japaneseOptions), plain), "the same")
      << "byte for byte";
  std::vector<std::string> englishOptions = options;
  englishOptions.insert(englishOptions.end(), {"--language", "en"});
  const std::vector<std::string> english = Session("english", "ja_JP.UTF-8", englishOptions);
  EXPECT_EQ(FirstDifference(WithoutRows(english), WithoutRows(plain)), "the same") << "the same game otherwise";

  ASSERT_GE(plain.size(), 170u);
  EXPECT_EQ(Rows(ParseJson(plain[0]))[0], "【ファンファーレ】") << "a headless run ignores the English locale";
  int boxes = 0;
  for (const std::string& line : english) {
    const JsonValue frame = ParseJson(line);
    if (!frame.Has("dialogue")) continue;
    ++boxes;
    for (const std::string& row : Rows(frame)) EXPECT_TRUE(PlainAscii(row)) << row;
  }
  EXPECT_EQ(boxes, 42 * 4);
  EXPECT_EQ(Rows(ParseJson(english[0])),
            (std::vector<std::string>{"[Fanfare]", "Hellooo, everyone! Thanks for coming!",
                                      "I'm Fanfare, your host for tonight!", "Let's kick off with introductions!"}));
  EXPECT_EQ(Rows(ParseJson(english[4]))[0], "[Ozelle]");
}

// The recorded time over (Lock held: one box a frame) and the bot's clear of stage 7 with Z taps
// through the ending, told in English.
TEST_F(StoryLanguageRunTest, ATimeOverAndTheEndingInEnglish) {
  struct Case {
    const char* name;
    std::vector<std::string> options;
    std::vector<std::string> firstRows;  // the scene's first box
    std::string lastRow;                 // the first row of its last box
    int boxes;
  };
  const Case cases[] = {
      {"time over",
       {"--seed", "8", "--stage", "2", "--difficulty", "1", "--input", kSessions + "/time_over_stage2.input",
        "--max-frames", "10830"},
       {"[Fanfare]", "Time's up!", "Time to say goodbye, in a blaze of light!", ""},
       "Game over.",
       7},
      {"ending",
       {"--seed", "1", "--stage", "7", "--difficulty", "1", "--input", kSessions + "/ending_stage7_bot.input",
        "--max-frames", "7800"},
       {"[Suzuna]", "H-hey! Who do you think you are!?", "This is a respectable, historic shrine!", ""},
       "LET'S GO TO NEXT LEVEL!!",
       30},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    std::vector<std::string> options = test.options;
    options.insert(options.end(), {"--language", "en"});
    std::vector<std::vector<std::string>> shown;
    for (const std::string& line : Session(test.name, "ja_JP.UTF-8", options)) {
      const JsonValue frame = ParseJson(line);
      if (!frame.Has("dialogue")) continue;
      const std::vector<std::string> rows = Rows(frame);
      if (shown.empty() || shown.back() != rows) shown.push_back(rows);
      for (const std::string& row : rows) EXPECT_TRUE(PlainAscii(row)) << row;
    }
    ASSERT_EQ(static_cast<int>(shown.size()), test.boxes);
    EXPECT_EQ(shown.front(), test.firstRows);
    EXPECT_EQ(shown.back()[0], test.lastRow);
  }
}

TEST_F(StoryLanguageRunTest, ALanguageTheStoryHasNotIsOneLineAndStatusTwo) {
  for (const char* code : {"xx", "EN", "japanese", "en_US"}) {
    SCOPED_TRACE(code);
    const GameRun result = RunWithLocale("en_US.UTF-8", {"--headless", "--language", code, "--max-frames", "2"});
    EXPECT_EQ(result.exitStatus, 2);
    EXPECT_EQ(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 1) << result.errorOutput;
    EXPECT_EQ(result.errorOutput.rfind("fulgorama: --language needs one of ja, en", 0), 0u) << result.errorOutput;
    EXPECT_NE(result.errorOutput.find(", not \"" + std::string(code) + "\"\n"), std::string::npos) << result.errorOutput;
  }
}

}  // namespace

#include <gtest/gtest.h>

#include "platform/input_script.h"

namespace {

TEST(InputScriptTest, ReadsKeysPadButtonsDirectionsAndComments) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("# opening\n"
                               "10 z right   # fire while walking\n"
                               "\n"
                               "20 pad1 pad16 pad-up pad-left\n"
                               "30\n"
                               "40 esc space a s x c up down left",
                               script, error))
      << error;
  ASSERT_EQ(script.lines.size(), 4u);
  EXPECT_EQ(script.lines[0].frame, 10);
  EXPECT_EQ(script.lines[0].KeyCodes(), (std::vector<int>{44, 205}));
  EXPECT_EQ(script.lines[1].padBits, 16 | (16 << 15) | 8 | 2);
  EXPECT_TRUE(script.lines[1].KeyCodes().empty());
  EXPECT_TRUE(script.lines[2].KeyCodes().empty());
  EXPECT_EQ(script.lines[2].padBits, 0);
  // Every key named, in the order a recorded line lists them (x c a s space esc up down left).
  EXPECT_EQ(script.lines[3].KeyCodes(), (std::vector<int>{45, 46, 30, 31, 57, 1, 200, 208, 203}));
}

TEST(InputScriptTest, TheLineInForceHoldsUntilTheNextLine) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("5 z\n9 pad2\n12\n", script, error));
  EXPECT_EQ(InputScriptLineAt(script, 0), nullptr);
  EXPECT_EQ(InputScriptLineAt(script, 4), nullptr);
  EXPECT_EQ(InputScriptLineAt(script, 5)->frame, 5);
  EXPECT_EQ(InputScriptLineAt(script, 8)->frame, 5);
  EXPECT_EQ(InputScriptLineAt(script, 9)->frame, 9);
  EXPECT_EQ(InputScriptLineAt(script, 11)->padBits, 32);
  EXPECT_TRUE(InputScriptLineAt(script, 1000)->KeyCodes().empty());
}

TEST(InputScriptTest, BadLinesAreNamedByNumber) {
  struct Case {
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"1 z\nfire z\n", "line 2:"},
      {"1 z\n1 x\n", "line 2:"},
      {"5 z\n\n# c\n3 x\n", "line 4:"},
      {"1 zz\n", "line 1: unknown key or button \"zz\""},
      {"1 pad0\n", "line 1:"},
      {"1 pad17\n", "line 1:"},
      {"1 pad01\n", "line 1:"},
      {"1 Z\n", "line 1:"},
      {"-4 z\n", "line 1:"},
      {"99999999999999 z\n", "line 1:"},
      {"7x z\n", "line 1:"},
      // A binary or damaged file: the word shown is printable and short.
      {"RIFF\x1f\x80\x01WAVE z\n", "line 1: expected a frame number, found \"RIFF\\x1F\\x80\\x01WAVE\""},
      {"1 zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz\n",
       "line 1: unknown key or button \"zzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzzz...\""},
  };
  for (const Case& badCase : cases) {
    InputScript script;
    std::string error;
    SCOPED_TRACE(badCase.text);
    EXPECT_FALSE(ParseInputScript(badCase.text, script, error));
    EXPECT_EQ(error.rfind(badCase.expected, 0), 0u) << error;
  }
}

// The options key has a token of its own, written after every older one, so a recorded line that
// does not hold it reads exactly as before.
TEST(InputScriptTest, TheOptionsKeyIsF1AndComesLastInALine) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("5 f1 z\n", script, error)) << error;
  ASSERT_EQ(script.lines.size(), 1u);
  EXPECT_EQ(script.lines[0].KeyCodes(), (std::vector<int>{44, 59}));  // in ScriptableKeyCodes order
  EXPECT_EQ(FormatInputScriptLine(5, {59, 44, 205}, 0), "5 z right f1");
  EXPECT_EQ(ScriptableKeyCodes().back(), 59);
  EXPECT_FALSE(ParseInputScript("5 F1\n", script, error)) << "tokens are lowercase";
}

// A key pressed while the options wait for one is written by its label, and holds only in its line's
// frame (the script reader sees to that); it comes after every other token.
TEST(InputScriptTest, APressedKeyIsItsLabelAfterTheOtherTokens) {
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript("5 key:106 z\n6 key:1073741906\n", script, error)) << error;
  ASSERT_EQ(script.lines.size(), 2u);
  EXPECT_EQ(script.lines[0].pressedLabel, 106);
  EXPECT_EQ(script.lines[0].KeyCodes(), (std::vector<int>{44}));
  EXPECT_EQ(script.lines[1].pressedLabel, 1073741906);
  EXPECT_EQ(FormatInputScriptLine(5, {44}, 16, 106), "5 z pad1 key:106");
  EXPECT_EQ(FormatInputScriptLine(5, {44}, 0, 0), "5 z");
  for (const char* bad : {"1 key:\n", "1 key:0\n", "1 key:-3\n", "1 key:j\n", "1 key:01\n", "1 key:99999999999\n"}) {
    EXPECT_FALSE(ParseInputScript(bad, script, error)) << bad;
    EXPECT_EQ(error.rfind("line 1: unknown key or button", 0), 0u) << error;
  }
}

TEST(InputScriptTest, AFormattedLineReadsBackAsTheSameState) {
  const std::vector<int> keys = {205, 44, 1};
  const int pad = 8 | 16 | (16 << 9);
  const std::string line = FormatInputScriptLine(77, keys, pad);
  EXPECT_EQ(line, "77 z esc right pad-up pad1 pad10");
  InputScript script;
  std::string error;
  ASSERT_TRUE(ParseInputScript(line, script, error)) << error;
  ASSERT_EQ(script.lines.size(), 1u);
  EXPECT_EQ(script.lines[0].frame, 77);
  EXPECT_EQ(script.lines[0].padBits, pad);
  std::vector<int> sortedKeys = script.lines[0].KeyCodes();
  std::sort(sortedKeys.begin(), sortedKeys.end());
  EXPECT_EQ(sortedKeys, (std::vector<int>{1, 44, 205}));
}

}  // namespace

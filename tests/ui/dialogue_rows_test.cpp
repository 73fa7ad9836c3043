// Splitting a dialogue text into the box's four rows of 50 bytes. Texts here are written as
// Shift-JIS bytes where it matters: "\x83\x41" is ア, "\x83\x5C" is ソ (its second byte is '\').
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>

#include "ui/dialogue_rows.h"

namespace {

std::array<std::string, kDialogueRowCount> Split(const char* text) {
  DialogueRows rows;
  SplitDialogueText(text, rows);
  std::array<std::string, kDialogueRowCount> out;
  for (int row = 0; row < kDialogueRowCount; ++row) out[row] = rows.row[row];
  return out;
}

std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int index = 0; index < times; ++index) out += piece;
  return out;
}

struct SplitCase {
  const char* name;
  std::string text;
  std::array<std::string, kDialogueRowCount> rows;
};

TEST(DialogueRowsTest, SplitsAtSeparatorsIntoFourRows) {
  const std::string ka = "\x83\x41";
  const std::string so = "\x83\x5C";
  const SplitCase cases[] = {
      {"no separator fills only the first row", "Name only", {"Name only", "", "", ""}},
      {"empty text", "", {"", "", "", ""}},
      {"name and three lines", "Name;one;two;three", {"Name", "one", "two", "three"}},
      {"two separators together leave an empty row", "Title;;Someone", {"Title", "", "Someone", ""}},
      {"a leading separator leaves the name row empty", ";line", {"", "line", "", ""}},
      {"a trailing separator opens an empty row", "Name;", {"Name", "", "", ""}},
      {"a fifth part is dropped", "a;b;c;d;e;f", {"a", "b", "c", "d"}},
      {"two-byte characters are kept whole", so + ka + ";" + ka, {so + ka, ka, "", ""}},
      {"49 bytes fit a row", Repeat("x", 49) + ";y", {Repeat("x", 49), "y", "", ""}},
      {"a longer part is cut at 49 bytes", Repeat("x", 60) + ";y", {Repeat("x", 49), "y", "", ""}},
      {"a cut never splits a character", Repeat(ka, 25) + ";y", {Repeat(ka, 24), "y", "", ""}},
      {"after a cut nothing more of the part is kept", Repeat("x", 48) + ka + "z;y",
       {Repeat("x", 48), "y", "", ""}},
      {"a lead byte before a separator stays a byte", "ab\x83;cd", {"ab\x83", "cd", "", ""}},
  };
  for (const SplitCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(Split(test.text.c_str()), test.rows);
  }
}

TEST(DialogueRowsTest, ANewTextClearsWhatTheLastOneLeft) {
  DialogueRows rows;
  SplitDialogueText("a long first row;second;third;fourth", rows);
  SplitDialogueText("short", rows);
  EXPECT_STREQ(rows.row[0], "short");
  for (int row = 1; row < kDialogueRowCount; ++row) EXPECT_STREQ(rows.row[row], "") << row;
  // Nothing of the longer row is left behind its end.
  for (int column = 5; column < kDialogueRowBytes; ++column) EXPECT_EQ(rows.row[0][column], 0) << column;
  SplitDialogueText(nullptr, rows);
  EXPECT_STREQ(rows.row[0], "");
}

// Any bytes at all, however long and however many separators: every row stays 0-terminated and
// nothing around the rows is touched.
TEST(DialogueRowsTest, NoTextWritesOutsideTheRows) {
  struct Guarded {
    unsigned char before[64];
    DialogueRows rows;
    unsigned char after[64];
  };
  Guarded guarded;
  std::memset(guarded.before, 0xA5, sizeof guarded.before);
  std::memset(guarded.after, 0xA5, sizeof guarded.after);
  std::mt19937 random(12345);
  const char alphabet[] = {';', 'a', '\x83', '\x41', '\x5C', '\xE0', '\xFC', '\x81', '\x3B', '\x7F'};
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 400, 'x');
    for (char& byte : text) {
      byte = random() % 3 == 0 ? alphabet[random() % sizeof alphabet] : static_cast<char>(1 + random() % 255);
    }
    SplitDialogueText(text.c_str(), guarded.rows);
    for (int row = 0; row < kDialogueRowCount; ++row) {
      ASSERT_LT(std::strlen(guarded.rows.row[row]), static_cast<size_t>(kDialogueRowBytes)) << round;
    }
  }
  for (const unsigned char byte : guarded.before) ASSERT_EQ(byte, 0xA5);
  for (const unsigned char byte : guarded.after) ASSERT_EQ(byte, 0xA5);
}

}  // namespace

// Splitting a dialogue text into the box's four rows of 50 bytes. Texts here are written as
// Shift-JIS bytes where it matters: "\x83\x41" is ア, "\x83\x5C" is ソ (its second byte is '\').
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>

#include "ui/dialogue_rows.h"

namespace {

// Copies each row into a std::string so that a whole split can be compared with one EXPECT_EQ. It
// calls the overload without an encoding, and the cases that use it expect Shift-JIS byte pairs to
// be kept together.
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

// One named input text together with the four rows it must produce.
struct SplitCase {
  const char* name;
  std::string text;
  std::array<std::string, kDialogueRowCount> rows;
};

TEST(DialogueRowsTest, SplitsAtSeparatorsIntoFourRows) {
  const std::string ka = "\x83\x41";
  const std::string so = "\x83\x5C";
  // The rules pinned here are these. ';' ends a part, only four parts are kept, and a row holds at
  // most 49 bytes. A character that would run past the limit is left out together with the rest of
  // its part. For example, 25 ア pairs make 50 bytes, so 24 pairs (48 bytes) are kept. In "48 x + ア
  // + z", ア would end at byte 50, so both ア and z are dropped and row 1 starts at "y".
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
  // Each case runs inside SCOPED_TRACE, so a failing comparison reports the case's name.
  for (const SplitCase& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(Split(test.text.c_str()), test.rows);
  }
}

// A translated story's text is UTF-8: a character takes one to four bytes, and a cut falls between
// whole characters all the same.
TEST(DialogueRowsTest, Utf8TextIsSplitBetweenWholeCharacters) {
  const std::string e = "\xC3\xA9";            // é
  const std::string kanji = "\xE5\xAD\x97";    // 字
  const std::string emoji = "\xF0\x9F\x8E\x89";  // a four-byte character
  // In UTF-8 a lead byte's high bits give the character's length: C3 starts 2 bytes, E5 starts 3
  // and F0 starts 4. For example, 47 x + 字 would be 50 bytes, so the cut falls at 47. Sixteen 字
  // make 48 bytes and fit, while a seventeenth would reach 51. A lead byte followed by ';' is kept
  // as a single byte, and the ';' still splits.
  const SplitCase cases[] = {
      {"name and three lines", "[Ozelle];Caf" + e + ";two;three", {"[Ozelle]", "Caf" + e, "two", "three"}},
      {"49 bytes fit a row", Repeat("x", 47) + e + ";y", {Repeat("x", 47) + e, "y", "", ""}},
      {"a two-byte character is not split", Repeat("x", 48) + e + "z;y", {Repeat("x", 48), "y", "", ""}},
      {"a three-byte character is not split", Repeat("x", 47) + kanji + ";y", {Repeat("x", 47), "y", "", ""}},
      {"a four-byte character is not split", Repeat("x", 46) + emoji + ";y", {Repeat("x", 46), "y", "", ""}},
      {"sixteen three-byte characters fit, the seventeenth not", Repeat(kanji, 17), {Repeat(kanji, 16), "", "", ""}},
      {"a lead byte without its continuation stays a byte", "ab\xC3;cd", {"ab\xC3", "cd", "", ""}},
      {"a fifth part is dropped", "a;b;c;d;" + e, {"a", "b", "c", "d"}},
  };
  for (const SplitCase& test : cases) {
    SCOPED_TRACE(test.name);
    DialogueRows rows;
    SplitDialogueText(test.text.c_str(), rows, TextEncoding::Utf8);
    // The split records the encoding it was read with in rows.encoding.
    EXPECT_EQ(rows.encoding, TextEncoding::Utf8);
    for (int row = 0; row < kDialogueRowCount; ++row) EXPECT_EQ(rows.row[row], test.rows[row]) << row;
  }
  // The Shift-JIS reading of the same bytes keeps pairs instead: the encoding decides.
  DialogueRows rows;
  SplitDialogueText((Repeat("x", 48) + e).c_str(), rows, TextEncoding::ShiftJis);
  EXPECT_EQ(rows.encoding, TextEncoding::ShiftJis);
  EXPECT_EQ(std::string(rows.row[0]), Repeat("x", 48) + "\xC3") << "C3 is a half-width kana of its own";
  // Read as UTF-8, these same bytes were cut at 47. Read as Shift-JIS, the pair E5 AD brings the
  // row to exactly 49 bytes.
  SplitDialogueText((Repeat("x", 47) + kanji).c_str(), rows, TextEncoding::ShiftJis);
  EXPECT_EQ(std::string(rows.row[0]), Repeat("x", 47) + "\xE5\xAD") << "E5 AD is a pair, 97 a lead byte alone";
}

// A split must overwrite every byte of every row, not just terminate it. A null text is accepted
// and leaves the rows empty rather than keeping the old content.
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

// Any bytes at all, however long and however many separators, read as either encoding: every row
// stays 0-terminated and nothing around the rows is touched.
TEST(DialogueRowsTest, NoTextWritesOutsideTheRows) {
  // Puts 64 bytes of 0xA5 on each side of the rows inside one struct, so a write running before or
  // past the rows changes a byte that is checked at the end.
  struct Guarded {
    unsigned char before[64];
    DialogueRows rows;
    unsigned char after[64];
  };
  Guarded guarded;
  std::memset(guarded.before, 0xA5, sizeof guarded.before);
  std::memset(guarded.after, 0xA5, sizeof guarded.after);
  // The fixed seed makes every run produce the same 4000 texts. The round number is streamed with
  // each failure so that it can be reproduced.
  std::mt19937 random(12345);
  // One byte in three is drawn from this fixed set, which includes ';'. The rest are any value
  // from 1 to 255, never 0, so each text ends only at its terminator.
  const char alphabet[] = {';', 'a', '\x83', '\x41', '\x5C', '\xE0', '\xFC', '\x81', '\x3B', '\x7F', '\xC3', '\xF0', '\xA9'};
  for (int round = 0; round < 4000; ++round) {
    // Texts are between 0 and 399 bytes long, so many run far past the 4 × 49 bytes the rows can
    // hold.
    std::string text(random() % 400, 'x');
    for (char& byte : text) {
      byte = random() % 3 == 0 ? alphabet[random() % sizeof alphabet] : static_cast<char>(1 + random() % 255);
    }
    // Even rounds read the text as Shift-JIS and odd rounds as UTF-8.
    SplitDialogueText(text.c_str(), guarded.rows, round % 2 == 0 ? TextEncoding::ShiftJis : TextEncoding::Utf8);
    for (int row = 0; row < kDialogueRowCount; ++row) {
      // A length under kDialogueRowBytes means the row's terminator lies inside its own storage.
      ASSERT_LT(std::strlen(guarded.rows.row[row]), static_cast<size_t>(kDialogueRowBytes)) << round;
    }
  }
  // The guard bytes are checked once, after all rounds, so a stray write in any round is caught.
  for (const unsigned char byte : guarded.before) ASSERT_EQ(byte, 0xA5);
  for (const unsigned char byte : guarded.after) ASSERT_EQ(byte, 0xA5);
}

}  // namespace

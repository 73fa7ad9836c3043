/*
 * Checks the table that turns the game's key codes into SDL scancodes. Each entry's code appears
 * once, between 1 and 255, with a known scancode. Named keys and whole keyboard rows land on the
 * expected scancodes. Codes without an entry map to SDL_SCANCODE_UNKNOWN.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/key_codes.h"

namespace {

TEST(KeyCodesTest, TheGamesKeysMapToTheirScancodes) {
  struct Case {
    int keyCode;
    SDL_Scancode scancode;
  };
  const Case cases[] = {
      {1, SDL_SCANCODE_ESCAPE}, {30, SDL_SCANCODE_A},   {31, SDL_SCANCODE_S},      {44, SDL_SCANCODE_Z},
      {45, SDL_SCANCODE_X},     {46, SDL_SCANCODE_C},   {57, SDL_SCANCODE_SPACE},  {200, SDL_SCANCODE_UP},
      {203, SDL_SCANCODE_LEFT}, {205, SDL_SCANCODE_RIGHT}, {208, SDL_SCANCODE_DOWN},
  };
  for (const Case& key : cases) EXPECT_EQ(ScancodeForKeyCode(key.keyCode), key.scancode) << key.keyCode;
}

TEST(KeyCodesTest, TheWholeNumberingIsThereOnceAndInRange) {
  std::set<int> codes;
  // The table is walked by index up to kKeyCodeTableSize; insert's second member is false on a
  // repeated code.
  for (int index = 0; index < kKeyCodeTableSize; ++index) {
    const KeyCodeEntry& entry = kKeyCodeTable[index];
    EXPECT_TRUE(codes.insert(entry.keyCode).second) << "twice: " << entry.keyCode;
    EXPECT_GT(entry.keyCode, 0);
    EXPECT_LT(entry.keyCode, 256);
    EXPECT_NE(entry.scancode, SDL_SCANCODE_UNKNOWN) << entry.name;
  }
  // Requiring at least 140 entries makes a table cut short fail even when every entry it keeps is
  // valid.
  EXPECT_GE(kKeyCodeTableSize, 140);
}

TEST(KeyCodesTest, KeyboardRowsFollowTheNumbering) {
  // Each letter row of the numbering runs in keyboard order from its first key.
  struct Row {
    int firstCode;
    const char* letters;
  };
  const Row rows[] = {{0x10, "QWERTYUIOP"}, {0x1E, "ASDFGHJKL"}, {0x2C, "ZXCVBNM"}, {0x02, "1234567890"}};
  for (const Row& row : rows) {
    for (int offset = 0; row.letters[offset] != '\0'; ++offset) {
      // A one-letter name for SDL_GetScancodeFromName. For example, offset 2 of the row at 0x10 is
      // code 0x12, which must map to the scancode SDL names "E".
      const char name[2] = {row.letters[offset], '\0'};
      EXPECT_EQ(ScancodeForKeyCode(row.firstCode + offset), SDL_GetScancodeFromName(name)) << name;
    }
  }
  // F1 to F10 run from 0x3B to 0x44, and SDL's F1 to F10 scancodes are consecutive, so function 10
  // gives code 0x44 and SDL_SCANCODE_F10. F11 sits apart at 0x57 and is checked on its own.
  for (int function = 1; function <= 10; ++function) {
    EXPECT_EQ(ScancodeForKeyCode(0x3A + function), SDL_SCANCODE_F1 + (function - 1));
  }
  EXPECT_EQ(ScancodeForKeyCode(0x57), SDL_SCANCODE_F11);
  EXPECT_EQ(ScancodeForKeyCode(0x9C), SDL_SCANCODE_KP_ENTER);
}

TEST(KeyCodesTest, CodesOutsideTheNumberingMapToNothing) {
  // 0x54 and 0xFF lie inside the 1 to 255 range yet have no entry, so they test lookup misses
  // rather than range checks.
  for (int code : {-1, 0, 0x54, 0xFF, 256, 100000}) EXPECT_EQ(ScancodeForKeyCode(code), SDL_SCANCODE_UNKNOWN) << code;
}

}  // namespace

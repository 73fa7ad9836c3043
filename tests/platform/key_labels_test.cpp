// Keys read by what is printed on them: names and labels, the US default of each key code, a
// layout that puts a letter elsewhere, a key code pointed at another key, and the key pressed in
// a frame. Key presses are sent as SDL events, each with the position (scancode) and the label
// (key code) a real keyboard of that layout would send.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/input_record.h"
#include "support/headless_platform.h"

namespace {

constexpr int kFireCode = 44;   // Z on a US keyboard
constexpr int kWCode = 0x11;    // W on a US keyboard
constexpr int kUpCode = 200;
constexpr int kOptionsCode = 59;  // F1

void PressKey(SDL_Scancode position, SDL_Keycode label, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat ? 1 : 0;
  event.key.keysym.scancode = position;
  event.key.keysym.sym = label;
  SDL_PushEvent(&event);
}

using KeyLabelsTest = HeadlessPlatformTest;

TEST_F(KeyLabelsTest, NamesAndLabelsReadBothWays) {
  struct Case {
    const char* name;
    const char* canonical;  // as KeyLabelName gives it back
  };
  const Case cases[] = {
      {"Z", "Z"},         {"z", "Z"},         {"Space", "Space"}, {"space", "Space"},     {"Up", "Up"},
      {"Left Shift", "Left Shift"},           {"F1", "F1"},       {"Keypad 7", "Keypad 7"}, {";", ";"},
      {"\xC3\xA9", "\xC3\xA9"},  // é, a key of French keyboards
  };
  for (const Case& key : cases) {
    const int label = KeyLabelFromName(key.name);
    EXPECT_NE(label, 0) << key.name;
    EXPECT_STREQ(KeyLabelName(label), key.canonical) << key.name;
  }
  for (const char* unknown : {"", "Fire", "Z Z", "F99"}) EXPECT_EQ(KeyLabelFromName(unknown), 0) << unknown;
  EXPECT_EQ(KeyLabelFromName(nullptr), 0);
  EXPECT_STREQ(KeyLabelName(0), "");
}

TEST_F(KeyLabelsTest, EachKeyCodeIsReadFromItsUsLabel) {
  struct Case {
    int keyCode;
    const char* name;
  };
  const Case cases[] = {{kFireCode, "Z"}, {45, "X"},       {46, "C"},       {30, "A"},         {31, "S"},
                        {57, "Space"},    {1, "Escape"},   {kUpCode, "Up"}, {208, "Down"},     {203, "Left"},
                        {205, "Right"},   {kOptionsCode, "F1"}, {0x0C, "-"}, {0x47, "Keypad 7"}, {0x1C, "Return"}};
  for (const Case& key : cases) EXPECT_EQ(KeyLabelOfKeyCode(key.keyCode), KeyLabelFromName(key.name)) << key.name;
  EXPECT_EQ(KeyLabelOfKeyCode(0), 0);
  EXPECT_EQ(KeyLabelOfKeyCode(300), 0);
}

// On an AZERTY keyboard the key marked Z sits where a US keyboard has W, and the key marked W
// where it has Z. The game's Z is the key marked Z.
TEST_F(KeyLabelsTest, AKeyIsReadByItsLabelWhereverTheLayoutPutsIt) {
  struct Case {
    const char* what;
    SDL_Scancode position;
    SDL_Keycode label;
    int fire;   // IsKeyDown(44)
    int wCode;  // IsKeyDown(0x11)
  };
  const Case cases[] = {
      {"US Z", SDL_SCANCODE_Z, SDLK_z, 1, 0},
      {"AZERTY Z, at the US W", SDL_SCANCODE_W, SDLK_z, 1, 0},
      {"AZERTY W, at the US Z", SDL_SCANCODE_Z, SDLK_w, 0, 1},
      {"cursor up", SDL_SCANCODE_UP, SDLK_UP, 0, 0},
  };
  for (const Case& key : cases) {
    PressKey(key.position, key.label);
    PresentFrame();
    EXPECT_EQ(IsKeyDown(kFireCode), key.fire) << key.what;
    EXPECT_EQ(IsKeyDown(kWCode), key.wCode) << key.what;
    EXPECT_EQ(IsKeyDown(kUpCode), key.label == SDLK_UP ? 1 : 0) << key.what;
    PresentFrame();
    EXPECT_EQ(IsKeyDown(kFireCode), 0) << key.what << ": a tap lasts one frame";
  }
}

TEST_F(KeyLabelsTest, AKeyCodePointedAtAnotherKeyIsReadFromThatKeyAlone) {
  SetKeyLabelOfKeyCode(kFireCode, SDLK_j);
  EXPECT_EQ(KeyLabelOfKeyCode(kFireCode), SDLK_j);
  PressKey(SDL_SCANCODE_J, SDLK_j);
  PresentFrame();
  EXPECT_EQ(IsKeyDown(kFireCode), 1);
  PressKey(SDL_SCANCODE_Z, SDLK_z);
  PresentFrame();
  EXPECT_EQ(IsKeyDown(kFireCode), 0) << "Z no longer reads as the code";

  SetKeyLabelOfKeyCode(kFireCode, 0);
  PressKey(SDL_SCANCODE_J, SDLK_j);
  PresentFrame();
  EXPECT_EQ(IsKeyDown(kFireCode), 0) << "a code pointed at no key is never down";

  // A new start begins from the US labels again.
  ShutdownPlatform();
  StartPlatform(PlatformRunOptions{});
  EXPECT_EQ(KeyLabelOfKeyCode(kFireCode), SDLK_z);
}

TEST_F(KeyLabelsTest, TheFirstKeyThatWentDownInAFrameIsItsPressedKey) {
  PresentFrame();
  EXPECT_EQ(PressedKeyLabel(), 0);
  PressKey(SDL_SCANCODE_J, SDLK_j);
  PressKey(SDL_SCANCODE_K, SDLK_k);
  PresentFrame();
  EXPECT_EQ(PressedKeyLabel(), SDLK_j);
  PresentFrame();
  EXPECT_EQ(PressedKeyLabel(), 0) << "only in the frame it went down";
  PressKey(SDL_SCANCODE_J, SDLK_j, /*repeat*/ true);
  PresentFrame();
  EXPECT_EQ(PressedKeyLabel(), 0) << "a key's own repeat is no new press";
}

// Scripts hold key codes: a code still means its action whichever key the code is read from, and
// no key is ever pressed.
TEST_F(KeyLabelsTest, AScriptHoldsKeyCodesAndPressesNoKey) {
  RestartWithScript("1 z\n");
  SetKeyLabelOfKeyCode(kFireCode, SDLK_j);
  PressKey(SDL_SCANCODE_J, SDLK_j);
  PresentFrame();
  EXPECT_EQ(IsKeyDown(kFireCode), 1);
  EXPECT_EQ(PressedKeyLabel(), 0);
}

// A script's pressed key is pressed in its line's frame only.
TEST_F(KeyLabelsTest, AScriptPressesItsKeyInItsLinesFrame) {
  RestartWithScript("2 key:106\n");
  const int expected[] = {0, SDLK_j, 0, 0};
  for (const int label : expected) {
    PresentFrame();
    EXPECT_EQ(PressedKeyLabel(), label) << "frame " << PresentedFrameCount();
  }
}

// The record names a pressed key only while the game waits for one, so a key chosen in the options
// replays, and ordinary play records as it always did.
TEST_F(KeyLabelsTest, ThePressedKeyIsRecordedOnlyWhileAKeyIsWanted) {
  ShutdownPlatform();
  const TemporaryFolder folder("pressed_key_record");
  std::string problem;
  ASSERT_TRUE(OpenInputRecord(folder / "record.txt", problem)) << problem;
  StartPlatform(PlatformRunOptions{});
  PressKey(SDL_SCANCODE_J, SDLK_j);
  PresentFrame();  // frame 1: not wanted
  SetKeyChoiceWanted(1);
  PresentFrame();  // frame 2: nothing pressed
  PressKey(SDL_SCANCODE_J, SDLK_j);
  PresentFrame();  // frame 3
  SetKeyChoiceWanted(0);
  PressKey(SDL_SCANCODE_K, SDLK_k);
  PresentFrame();  // frame 4
  ShutdownPlatform();
  ASSERT_TRUE(CloseInputRecord());
  std::FILE* file = std::fopen((folder / "record.txt").c_str(), "r");
  ASSERT_NE(file, nullptr);
  std::string text;
  char buffer[256];
  while (std::fgets(buffer, sizeof buffer, file) != nullptr) {
    if (buffer[0] != '#') text += buffer;
  }
  std::fclose(file);
  EXPECT_EQ(text, "3 key:106\n");
  StartPlatform(PlatformRunOptions{});
}

}  // namespace

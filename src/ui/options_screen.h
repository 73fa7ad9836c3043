// The options screen, opened with F1 from the title and during a stage: the music and sound
// volumes, the window or full screen, the picture's scaling, a key for each action, the keys'
// defaults again, the story's language, and a page that shows every control. It is a screen of its own around the game:
// opened from a stage, the world stands still until it closes and then goes on exactly where it
// was. Its rows are one table, so a new row is one more entry.
#pragma once

#include <span>

namespace OptionsRowKind {
constexpr int MusicVolume = 1;
constexpr int SoundVolume = 2;
constexpr int Display = 3;
constexpr int Scaling = 4;
constexpr int Key = 5;  // the key of one action
constexpr int ResetKeys = 6;
constexpr int Controls = 7;
constexpr int Back = 8;
constexpr int Language = 9;
}  // namespace OptionsRowKind

struct OptionsRow {
  const char* label;
  int kind;
  int action;  // for a key row: the action (key_bindings.h)
};

std::span<const OptionsRow> OptionsRows();

namespace OptionsPage {
constexpr int Options = 1;
constexpr int Controls = 2;
}  // namespace OptionsPage

// What the screen shows behind its panel: the title's background, or the stage as it stood.
namespace OptionsBackdrop {
constexpr int Title = 1;
constexpr int Stage = 2;
}  // namespace OptionsBackdrop

struct OptionsScreen {
  int page = OptionsPage::Options;
  int row = 1;        // 1-based, into OptionsRows()
  int capturing = 0;  // 1 while the cursor's key row waits for a key
  int blink = 0;      // 0..59: the waiting text shows while below 30
  int done = 0;
};

// The keys of one frame that are not logical buttons: the first key that went down, by its label
// (0 for none, and always 0 from a script or the bot), and the options key's press.
struct OptionsFrameKeys {
  int pressedLabel = 0;
  bool optionsKey = false;
};

// The screen while it is open (the frame trace reads it).
extern OptionsScreen optionsScreen;

// The render target the stage is copied into when the screen opens over it; 0 until made.
extern int optionsBackdropPicture;
// Makes it, once the platform has started.
void PrepareOptionsBackdrop();

// The modal loop. The settings are saved when it ends, and a key or button still held must be
// released before it acts in the screen below.
void RunOptionsScreen(int backdrop);

// The display choices the screen offers: window x1 up to the largest the screen has room for, then
// full screen; and which of them is in force now.
int DisplayChoiceCount();
int CurrentDisplayChoice();
void ChooseDisplay(int choice);

// The story's language: the one told now, and the next or previous of StoryLanguages() in its place.
// It is kept in the settings, and the next box is told in it.
void StepStoryLanguage(int step);

// One frame's input after ReadInput.
void HandleOptionsInput(OptionsScreen& screen, const OptionsFrameKeys& keys);
void DrawOptionsFrame(const OptionsScreen& screen, int backdrop);
// "F1 OPTIONS" in the title's lower right corner, clear of the title's own texts.
void DrawOptionsHint();

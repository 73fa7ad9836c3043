#include "ui/key_config.h"

#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/draw_slot.h"
#include "input/input_state.h"
#include "platform/platform.h"
#include "ui/frame.h"
#include "ui/menu_cursor.h"
#include "ui/save_data.h"
#include "ui/save_file.h"
#include "ui/title_drawing.h"

const KeyConfigRow kKeyConfigRows[kKeyConfigExitRow] = {
    {"Z KEY BUTTON", 284, Button::Fire},
    {"X KEY BUTTON", 314, Button::Lock},
    {"C KEY BUTTON", 344, Button::Special},
    {"A KEY BUTTON", 374, Button::Switch},
    {"SPACE KEY BUTTON", 404, Button::Pause},
    {"EXIT", 434, -1},
};

namespace {

// The first pad button is number 5; the screen shows it as 1.
constexpr int kShownNumberOffset = 4;

bool OnActionRow(const KeyConfigScreen& screen) { return screen.row >= 1 && screen.row <= kKeyConfigActionRows; }

void ApplyWorkingCopy(const KeyConfigScreen& screen) {
  for (int row = 1; row <= kKeyConfigActionRows; ++row) {
    input.padButton[kKeyConfigRows[row - 1].button] = screen.working[row - 1];
  }
}

// "EXIT" with a press of Fire or Lock. On the other rows a press does nothing and leaves the latch
// as it is (so capture stays on), while a release still clears it.
bool ExitPressed(const KeyConfigScreen& screen, int button) {
  if (screen.row == kKeyConfigExitRow) return TakePress(button);
  if (input.held[button] == 0) input.latch[button] = 0;
  return false;
}

}  // namespace

void StartKeyConfig(KeyConfigScreen& screen) {
  for (int row = 1; row <= kKeyConfigActionRows; ++row) {
    screen.working[row - 1] = input.padButton[kKeyConfigRows[row - 1].button];
  }
  screen.row = 1;
  screen.done = 0;
}

void DrawKeyConfigFrame(const KeyConfigScreen& screen) {
  DrawTitleBackground();
  DrawMenuPanel(160, 240, 480, 270);
  DrawMenuPanel(160, 280, 480, 430);
  // The heading keeps the font the title's main menu left selected.
  DrawTitleText(250, 244, "KEY SETTING");
  SetFontSize(24);
  SetFontThickness(6);
  for (const KeyConfigRow& row : kKeyConfigRows) DrawTitleText(170, row.y, row.label);
  DrawSlot(130, 30 * screen.row + 250, TitleSlot::Cursor);
  for (int row = 1; row <= kKeyConfigActionRows; ++row) {
    DrawTextFormat(420, kKeyConfigRows[row - 1].y, MakeColor(255, 255, 255), "%d",
                   screen.working[row - 1] - kShownNumberOffset);
  }
}

void CapturePadButton(KeyConfigScreen& screen, int pad) {
  if (!OnActionRow(screen)) return;
  int candidate = 0;
  for (int number = kLowestPadButton; number <= kHighestPadButton; ++number) {
    if ((static_cast<unsigned int>(pad) >> (number - 1) & 1u) != 0) candidate = number;
  }
  if (candidate == 0) return;
  int& chosen = screen.working[screen.row - 1];
  const int old = chosen;
  chosen = candidate;
  for (int row = 1; row <= kKeyConfigActionRows; ++row) {
    if (row != screen.row && screen.working[row - 1] == candidate) screen.working[row - 1] = old;
  }
}

void HandleKeyConfigInput(KeyConfigScreen& screen, int pad) {
  // Capture waits for the Fire that opened the screen to be released.
  if (input.latch[Button::Fire] == 0) CapturePadButton(screen, pad);
  if (ExitPressed(screen, Button::Fire)) {
    ApplyWorkingCopy(screen);
    StoreSavedButtons();
    screen.done = 1;
  }
  if (ExitPressed(screen, Button::Lock)) screen.done = 1;
  MoveMenuCursor(screen.row, kKeyConfigExitRow);
  if (input.held[Button::Escape] == 1) {
    run.scene = SceneId::Quit;
    run.quitRequested = 1;
  }
}

void RunKeyConfig() {
  currentScreen = Screen::KeyConfig;
  run.worldView = 0;
  KeyConfigScreen screen;
  StartKeyConfig(screen);
  while (FrameLoopMayContinue() && screen.done == 0) {
    BeginFrame();
    DrawKeyConfigFrame(screen);
    ShowFrame();
    ReadInput();
    HandleKeyConfigInput(screen, ReadPadState(1));
  }
}

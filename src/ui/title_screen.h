// The title scene: the title picture over the scrolling background, a blinking "PUSH Z KEY START",
// then the main menu ("ARCADE MODE", "KEY CONFIG") that opens the difficulty select or the key
// configuration. RunTitleScreen runs its frame loop; the steps of one frame are below it.
#pragma once

namespace TitlePage {
constexpr int PressStart = 1;
constexpr int MainMenu = 2;
}  // namespace TitlePage

// A stack of menu levels: level 0 the press-start page, level 1 the main menu.
struct TitleMenu {
  int level = 0;
  int pageKind[2] = {TitlePage::PressStart, TitlePage::MainMenu};
  int row[2] = {1, 1};       // 1-based
  int rowCount[2] = {1, 2};  // set every frame from the page kind
  int blinkCounter = 0;      // 0..59: the start text shows while it is below 30
};

// The title scene: its frame loop until a game starts, the title is left with Lock from the
// difficulty select, Escape is pressed or the window closes.
void RunTitleScreen();

// Ends the title's frame loop; 0 again whenever the title or the difficulty select returns.
extern int titleDone;

// Entry: the scroll restarts, the saved buttons are read, the title music is requested, and a
// Fire press still held from the previous scene must be released before it acts.
void StartTitleScreen();
void DrawTitleFrame(const TitleMenu& menu);
// After the frame is shown: the scroll, the blink and the current level's row count.
void AdvanceTitleFrame(TitleMenu& menu);
// The frame's input: Fire (which may run the difficulty select or the key configuration before
// it returns), Down, Up, Escape. True when the title's loop is to end.
bool HandleTitleInput(TitleMenu& menu);

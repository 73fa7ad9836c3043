/*
 * Runs the title screen. RunTitleScreen calls StartTitleScreen once, then each frame draws, shows,
 * advances the counters, reads input and handles it, and finally checks the options key. TitleMenu
 * holds the level, page kinds, cursor rows and blink counter between frames. The global titleDone
 * is set once the difficulty select returns and ends the loop; the loop clears it on the way out.
 */
#include "ui/title_screen.h"

#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/draw_slot.h"
#include "assets/game_font.h"
#include "assets/sound_table.h"
#include "input/input_state.h"
#include "input/options_key.h"
#include "ui/difficulty_select.h"
#include "ui/frame.h"
#include "ui/key_config.h"
#include "ui/menu_cursor.h"
#include "ui/options_screen.h"
#include "ui/save_file.h"
#include "ui/settings_start.h"
#include "ui/title_drawing.h"

int titleDone = 0;

namespace {

constexpr int kBlinkPeriod = 60;
constexpr int kBlinkShown = 30;
constexpr int kArcadeModeRow = 1;

// The press-start page has one row and every other page has two.
int RowCountOf(int pageKind) { return pageKind == TitlePage::PressStart ? 1 : 2; }

void DrawPressStartPage(const TitleMenu& menu) {
  if (RunKeepsSettings()) DrawOptionsHint();
  // blinkCounter / 30 is 0 for counts 0..29 and 1 for 30..59, so the text shows half of each
  // 60-frame cycle.
  if (menu.blinkCounter / kBlinkShown != 0) return;
  SelectGameFont(36, 19, 19);
  DrawTitleText(160, 300, "PUSH Z KEY START");
}

void DrawMainMenu(int row) {
  DrawMenuPanel(160, 280, 480, 340);
  SelectGameFont(24, 2, 2);
  DrawTitleText(180, 284, "ARCADE MODE");
  DrawTitleText(180, 314, "KEY CONFIG");
  // The cursor y is 30 * row + 248, so row 1 gives 278 and row 2 gives 308, 6 pixels above each
  // text row.
  DrawSlot(140, 30 * row + 248, TitleSlot::Cursor);
}

}  // namespace

void StartTitleScreen() {
  currentScreen = Screen::Title;
  run.worldView = 0;
  titleScroll = 0;
  LoadSavedButtons();
  PlayMusic(MusicId::Title);
  input.latch[Button::Fire] = 1;
}

void DrawTitleFrame(const TitleMenu& menu) {
  DrawSlot(0, 0, TitleSlot::BackgroundTile);
  DrawTitleBackground();
  DrawSlot(0, 0, TitleSlot::TitlePicture);
  if (menu.pageKind[menu.level] == TitlePage::PressStart) DrawPressStartPage(menu);
  if (menu.pageKind[menu.level] == TitlePage::MainMenu) DrawMainMenu(menu.row[menu.level]);
}

void AdvanceTitleFrame(TitleMenu& menu) {
  AdvanceTitleScroll();
  menu.blinkCounter += 1;
  if (menu.blinkCounter == kBlinkPeriod) menu.blinkCounter = 0;
  menu.rowCount[menu.level] = RowCountOf(menu.pageKind[menu.level]);
}

bool HandleTitleInput(TitleMenu& menu) {
  if (TakePress(Button::Fire)) {
    if (menu.pageKind[menu.level] == TitlePage::PressStart) {
      // Fire on the press-start page opens the main menu with the cursor on its first row.
      menu.level = 1;
      menu.pageKind[1] = TitlePage::MainMenu;
      menu.row[1] = 1;
    } else if (menu.row[menu.level] == kArcadeModeRow) {
      RunDifficultySelect();
      // Any return from the difficulty select ends the title loop.
      titleDone = 1;
    } else {
      RunKeyConfig();
    }
    // Set back after every Fire, so the title is the current screen again after a sub-screen
    // returns.
    currentScreen = Screen::Title;
  }
  // Moves the cursor within the row count that AdvanceTitleFrame set from the page kind.
  MoveMenuCursor(menu.row[menu.level], menu.rowCount[menu.level]);
  if (input.held[Button::Escape] == 1) {
    run.scene = SceneId::Quit;
    return true;
  }
  // True only once titleDone is set; Escape has already returned true above.
  return titleDone == 1;
}

void RunTitleScreen() {
  StartTitleScreen();
  TitleMenu menu;
  while (FrameLoopMayContinue()) {
    BeginFrame();
    // Set every frame, so the title is always drawn with worldView 0.
    run.worldView = 0;
    DrawTitleFrame(menu);
    ShowFrame();
    AdvanceTitleFrame(menu);
    ReadInput();
    if (HandleTitleInput(menu)) break;
    // The options screen is reached only on frames where the title loop did not end.
    if (TakeOptionsKeyPress()) RunOptionsScreen(OptionsBackdrop::Title);
  }
  // Cleared so the next entry to the title starts its loop again.
  titleDone = 0;
}

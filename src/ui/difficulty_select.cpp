/*
 * Runs the difficulty menu: each frame draws the title background, the headings, the panel, the
 * three choices and the cursor, then reads input and lets HandleDifficultySelectInput decide
 * whether the loop ends. Fire stores the row as the difficulty and heads to the stage, Lock leaves
 * without choosing, and Escape sets the scene to quit. The shared titleDone flag carries the Fire
 * and Lock exits out and is reset to 0 before returning.
 */
#include "ui/difficulty_select.h"

#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/draw_slot.h"
#include "assets/game_font.h"
#include "input/input_state.h"
#include "ui/frame.h"
#include "ui/menu_cursor.h"
#include "ui/title_drawing.h"
#include "ui/title_screen.h"

namespace {

constexpr int kDifficultyCount = 3;

struct DifficultyRow {
  const char* label;
  int y;
};

constexpr DifficultyRow kDifficultyRows[kDifficultyCount] = {
    {"ＮＯＲＭＡＬ", 220},
    {"ＨＡＲＤ", 260},
    {"ＨＡＲＤＥＳＴ", 300},
};

}  // namespace

void DrawDifficultySelectFrame(const DifficultySelect& select) {
  DrawTitleBackground();
  SelectGameFont(36, 0, 19);
  DrawTitleText(220, 60, "難易度選択");
  SelectGameFont(12, 0, 19);
  DrawTitleText(180, 120, "ＳＥＬＥＣＴ　ＤＩＦＦＩＣＵＬＴＹ");
  DrawMenuPanel(160, 210, 480, 330);
  SelectGameFont(24, 0, 2);
  for (const DifficultyRow& row : kDifficultyRows) DrawTitleText(200, row.y, row.label);
  // The cursor sits 44 pixels above its label: row 0 is at 176 against label 220, and row 2 at 256
  // against 300.
  DrawSlot(140, 40 * select.row + 176, TitleSlot::Cursor);
}

bool HandleDifficultySelectInput(DifficultySelect& select) {
  if (TakePress(Button::Fire)) {
    run.difficulty = select.row;
    run.scene = SceneId::Stage;
    titleDone = 1;
  }
  if (TakePress(Button::Lock)) titleDone = 1;
  MoveMenuCursor(select.row, kDifficultyCount);
  if (input.held[Button::Escape] == 1) {
    run.scene = SceneId::Quit;
    titleDone = 0;
    return true;
  }
  if (titleDone == 1) {
    titleDone = 0;
    return true;
  }
  return false;
}

void RunDifficultySelect() {
  currentScreen = Screen::Difficulty;
  DifficultySelect select;
  while (FrameLoopMayContinue()) {
    BeginFrame();
    run.worldView = 0;
    DrawDifficultySelectFrame(select);
    ShowFrame();
    AdvanceTitleScroll();
    ReadInput();
    if (HandleDifficultySelectInput(select)) break;
  }
}

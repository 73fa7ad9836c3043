#include "app/in_stage_menus.h"

#include <initializer_list>

#include "app/reset_run.h"
#include "app/state/menu_stack.h"
#include "app/state/run_state.h"
#include "assets/draw_slot.h"
#include "assets/game_font.h"
#include "combat/enemy.h"
#include "combat/enemy_create.h"
#include "combat/stage_layout.h"
#include "input/input_state.h"
#include "platform/platform.h"
#include "player/heroine_table.h"
#include "player/party_order.h"
#include "player/roster.h"
#include "ui/menu_cursor.h"
#include "world/walls.h"

namespace {

constexpr int kPanelSlot = 23;
constexpr int kContinuePanelSlot = 39;
constexpr int kCursorSlot = 24;
constexpr int kIconSlotBase = 400;  // + heroine id; slot 400 itself is empty
constexpr int kKnockedOutMarkSlot = 409;
constexpr int kPanelAlpha = 192;
constexpr int kCompletePicks = 4;
constexpr int kOrderMenuRows = 8;
constexpr int kTwoRowMenuRows = 2;

// Objects of the map's object layer are stored as their type minus this.

// Down and Up on the menu at the current cursor level.
void MoveCursor() { MoveMenuCursor(menuStack.row[menuStack.cursorLevel], menuStack.rowCount[menuStack.cursorLevel]); }

void EnterMenu(int menuId) {
  menuStack.menuDepth += 1;
  menuStack.cursorLevel += 1;
  menuStack.menuIds[menuStack.menuDepth] = menuId;
  menuStack.row[menuStack.cursorLevel] = 1;
}

void LeaveMenu() {
  menuStack.menuDepth -= 1;
  menuStack.cursorLevel -= 1;
}

void ConfirmInMenu() {
  const int row = CurrentMenuRow();
  switch (CurrentMenuId()) {
    case MenuId::PauseMenu:
      if (row == 1) {
        EnterMenu(MenuId::OrderMenu);
        for (int entry = 0; entry < 3; ++entry) newOrder[entry] = 0;
        pickCount = 1;
      } else if (row == 2) {
        EnterMenu(MenuId::EndGameMenu);
      }
      break;
    case MenuId::OrderMenu:
      if (pickCount < kCompletePicks) {
        // The cursor row is the heroine id; the knocked-out and the already picked are refused.
        const int heroine = row;
        if (!IsInNewOrder(heroine) && heroine >= 1 && heroine <= kHeroineCount &&
            heroineTable[heroine].hitPoints >= 1) {
          newOrder[pickCount - 1] = heroine;
          pickCount += 1;
        }
      } else {
        for (int entry = 0; entry < 3; ++entry) run.partyOrder[entry] = newOrder[entry];
        LeaveMenu();
      }
      break;
    case MenuId::EndGameMenu:
      if (row == 1) {
        run.scene = SceneId::Title;
        run.stageEnded = 1;
      } else if (row == 2) {
        LeaveMenu();
      }
      break;
    default:
      break;
  }
}

// Back, once per press: the pause menu closes; a sub-menu takes a pick back or returns to the
// pause menu. Lock is also the facing lock, often held when the menu opens, so opening arms its
// latch and only a new press closes the menu.
void GoBack() {
  if (!TakePress(Button::Lock)) return;
  if (CurrentMenuId() == MenuId::PauseMenu) {
    run.pauseOpen = 0;
    return;
  }
  if (CurrentMenuId() == MenuId::OrderMenu && pickCount > 1) {
    pickCount -= 1;
    newOrder[pickCount - 1] = 0;
  } else {
    LeaveMenu();
  }
}

// The continue prompt's "YES": the stage as it was at its start, with the map's objects placed.
void ContinueStage() {
  ResetRun(ResetMode::Continue);
  LoadStageLayout(run.stage);
  BuildWalls();
  run.experience = run.experienceAtStageStart;
  PlaceMapObjects();
}

// --- Drawing ---

void DrawPanel(int slot, int left, int top, int right, int bottom) {
  SetBlendMode(1, kPanelAlpha);
  DrawSlotStretched(left, top, right - left, bottom - top, 1, slot);
  SetBlendMode(0, 255);
}

void DrawMenuText(int x, int y, const char* text) { DrawText(x, y, text, MakeColor(255, 255, 255), 0); }

void DrawCursor(int x, int y) { DrawSlot(x, y, kCursorSlot); }

// A panel of two choices under a heading, the cursor on the current row.
void DrawTwoRowMenu(int panelSlot, int headingX, const char* heading, const char* first, const char* second) {
  SelectGameFont(24, 0, 2);
  DrawPanel(panelSlot, 160, 176, 480, 272);
  DrawMenuText(headingX, 180, heading);
  DrawMenuText(170, 212, first);
  DrawMenuText(170, 244, second);
  DrawCursor(130, 176 + 32 * CurrentMenuRow());
}

void DrawOrderMenu() {
  SelectGameFont(20, 0, 2);
  DrawPanel(kPanelSlot, 96, 96, 288, 240);
  DrawPanel(kPanelSlot, 96, 256, 288, 400);
  DrawPanel(kPanelSlot, 352, 96, 544, 416);
  DrawMenuText(96, 96, "NOW ORDER");
  DrawMenuText(96, 256, "NEW ORDER");
  DrawMenuText(354, 384, "CHOICE OK!!");
  if (pickCount < kCompletePicks) {
    DrawCursor(320, 32 * (CurrentMenuRow() + 2));
  } else {
    DrawCursor(320, 384);
  }
  for (int entry = 0; entry < 3; ++entry) {
    if (run.partyOrder[entry] != 0) DrawSlot(96, 128 + 32 * entry, kIconSlotBase + run.partyOrder[entry]);
  }
  // A new pick shows only where the current order has a heroine; an unpicked entry shows slot 400,
  // which is empty.
  for (int entry = 0; entry < 3; ++entry) {
    if (run.partyOrder[entry] != 0) DrawSlot(96, 288 + 32 * entry, kIconSlotBase + newOrder[entry]);
  }
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) {
    const int y = 64 + 32 * heroine;
    DrawSlot(352, y, kIconSlotBase + heroine);
    if (heroineTable[heroine].hitPoints < 1) DrawSlot(352, y, kKnockedOutMarkSlot);
    DrawMenuText(384, y, HeroineName(heroine));
  }
}

}  // namespace

void ApplyMenuRowLimits() {
  switch (CurrentMenuId()) {
    case MenuId::PauseMenu:
    case MenuId::EndGameMenu:
      menuStack.rowCount[menuStack.cursorLevel] = kTwoRowMenuRows;
      break;
    case MenuId::OrderMenu:
      menuStack.rowCount[menuStack.cursorLevel] = kOrderMenuRows;
      break;
    default:
      break;
  }
}

void OpenPauseMenu() {
  for (const int button : {Button::Pause, Button::Lock, Button::Down, Button::Left, Button::Up, Button::Right}) {
    input.latch[button] = 1;
  }
  run.pauseOpen = 1;
  ResetMenuState();
}

void OpenContinuePrompt() {
  run.continueOpen = 1;
  for (const int button : {Button::Fire, Button::Down, Button::Left, Button::Up, Button::Right}) {
    input.latch[button] = 1;
  }
  ResetMenuState();
}

void HandlePauseMenuInput() {
  if (TakePress(Button::Fire)) ConfirmInMenu();
  GoBack();
  if (TakePress(Button::Pause)) run.pauseOpen = 0;
  MoveCursor();
  // Left and Right do nothing here, but their presses are still tracked.
  TakePress(Button::Left);
  TakePress(Button::Right);
}

void HandleContinuePromptInput() {
  if (TakePress(Button::Fire)) {
    if (CurrentMenuRow() == 1) {
      ContinueStage();
    } else if (CurrentMenuRow() == 2) {
      run.scene = SceneId::Title;
      run.stageEnded = 1;
    }
  }
  MoveCursor();
}

void DrawPauseMenu() {
  switch (CurrentMenuId()) {
    case MenuId::PauseMenu:
      DrawTwoRowMenu(kPanelSlot, 288, "PAUSE", "CHAGE ORDER", "EXIT GAME");
      break;
    case MenuId::EndGameMenu:
      DrawTwoRowMenu(kPanelSlot, 256, "END GAME?", "YES", "NO");
      break;
    case MenuId::OrderMenu:
      DrawOrderMenu();
      break;
    default:
      break;
  }
}

void DrawContinuePrompt() { DrawTwoRowMenu(kContinuePanelSlot, 250, "CONTINUE?", "YES", "NO"); }

// Where the in-stage menus stand: the menu open at each depth, the cursor row at each level and the
// order menu's picks so far. The menus move through it; the frame trace and the bot read it.
#pragma once

namespace MenuId {
constexpr int PauseMenu = 1;
constexpr int OrderMenu = 11;
constexpr int EndGameMenu = 21;
}  // namespace MenuId

// The menu at each depth and the cursor row at each level; indexed 1 and 2. Depth and level
// always move together.
struct MenuStack {
  int menuDepth = 1;
  int menuIds[3] = {0, MenuId::PauseMenu, 0};
  int cursorLevel = 1;
  int row[3] = {0, 1, 0};
  int rowCount[3] = {0, 0, 0};
};

extern MenuStack menuStack;
// 1 + the heroines picked so far in the order menu (their ids are in newOrder); 4 = complete.
extern int pickCount;

// Back to the pause menu's first row.
void ResetMenuState();
// The menu id at the current depth, and the row at the current cursor level.
int CurrentMenuId();
int CurrentMenuRow();

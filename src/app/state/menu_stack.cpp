/*
 * Holds the single menu stack and the order-menu pick count. The reset moves depth and cursor
 * level back to 1 together, which leaves pickCount untouched.
 */
#include "app/state/menu_stack.h"

MenuStack menuStack;
int pickCount = 1;

void ResetMenuState() {
  menuStack.menuDepth = 1;
  menuStack.menuIds[1] = MenuId::PauseMenu;
  menuStack.cursorLevel = 1;
  menuStack.row[1] = 1;
}

int CurrentMenuId() { return menuStack.menuIds[menuStack.menuDepth]; }

int CurrentMenuRow() { return menuStack.row[menuStack.cursorLevel]; }

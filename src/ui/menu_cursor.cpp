#include "ui/menu_cursor.h"

#include "input/input_state.h"

void MoveMenuCursor(int& row, int rowCount) {
  if (TakePress(Button::Down)) {
    row += 1;
    if (row > rowCount) row = 1;
  }
  if (TakePress(Button::Up)) {
    row -= 1;
    // Only the first row wraps. An in-stage sub-menu can be left at row 0 by an Up in the frame it
    // opens, before its rows are counted; from there Up goes on below, as it always has.
    if (row == 0) row = rowCount;
  }
}

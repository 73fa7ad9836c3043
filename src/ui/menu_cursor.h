// The cursor every menu moves the same way: Down one row down, Up one row up, each wrapping round
// at the ends. Every menu reads Down and then Up in one place, so the presses are taken alike.
#pragma once

// One frame's Down and then Up on a menu of rowCount rows with its cursor at row (1-based). Each
// press is taken (its latch set) whether or not it moves the cursor.
void MoveMenuCursor(int& row, int rowCount);

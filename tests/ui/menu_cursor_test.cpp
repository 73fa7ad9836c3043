// The menu cursor every menu moves: one row per press, wrapping at both ends, each press taken
// whether or not the cursor moves.
#include <gtest/gtest.h>

#include "input/input_state.h"
#include "ui/menu_cursor.h"

namespace {

TEST(MenuCursorTest, DownAndUpMoveOneRowAndWrapRound) {
  struct Case {
    const char* name;
    int row;
    int rowCount;
    int down;  // held this frame
    int up;
    int latched;  // 1: both presses were already taken (held since an earlier frame)
    int expected;
  };
  const Case cases[] = {
      {"down", 1, 3, 1, 0, 0, 2},
      {"down from the last row wraps to the first", 3, 3, 1, 0, 0, 1},
      {"up", 3, 3, 0, 1, 0, 2},
      {"up from the first row wraps to the last", 1, 3, 0, 1, 0, 3},
      {"down on a one-row menu", 1, 1, 1, 0, 0, 1},
      {"up on a one-row menu", 1, 1, 0, 1, 0, 1},
      {"down and up together: down, then back up", 3, 3, 1, 1, 0, 3},
      {"a held press moves nothing", 2, 3, 1, 1, 1, 2},
      {"nothing held", 2, 3, 0, 0, 0, 2},
      {"down from a row past the rows wraps to the first", 7, 2, 1, 0, 0, 1},
      // An in-stage sub-menu opened with Up in the same frame is left at row 0 before its rows
      // are counted; only the first row wraps, so from 0 the cursor goes on below.
      {"up from row 0 goes below", 0, 8, 0, 1, 0, -1},
      {"up from the first row of an uncounted menu", 1, 0, 0, 1, 0, 0},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    ResetInput();
    input.held[Button::Down] = test.down;
    input.held[Button::Up] = test.up;
    input.latch[Button::Down] = input.latch[Button::Up] = test.latched;
    int row = test.row;
    MoveMenuCursor(row, test.rowCount);
    EXPECT_EQ(row, test.expected);
    // Each held button's press is taken, moved or not; one not held keeps its latch clear.
    EXPECT_EQ(input.latch[Button::Down], test.down);
    EXPECT_EQ(input.latch[Button::Up], test.up);
  }
}

}  // namespace

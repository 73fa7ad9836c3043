// The key configuration screen, opened from the title's "KEY CONFIG": a pad button pressed while
// the cursor rests on one of the five action rows is assigned to it at once (swapping with the row
// that had it); "EXIT" with Fire applies the assignment and saves it, "EXIT" with Lock drops it.
// The keyboard keys are fixed and not configured here.
#pragma once

constexpr int kKeyConfigActionRows = 5;
constexpr int kKeyConfigExitRow = 6;

struct KeyConfigRow {
  const char* label;
  int y;
  int button;  // the action the row assigns; -1 for "EXIT"
};

extern const KeyConfigRow kKeyConfigRows[kKeyConfigExitRow];

struct KeyConfigScreen {
  int working[kKeyConfigActionRows] = {};  // pad-button numbers of rows 1..5, applied on "EXIT"
  int row = 1;                             // 1..6
  int done = 0;
};

// The modal loop; returns to the title's main menu. Escape ends the program.
void RunKeyConfig();

// Entry: the working copy from the current pad buttons, the cursor on the first row.
void StartKeyConfig(KeyConfigScreen& screen);
void DrawKeyConfigFrame(const KeyConfigScreen& screen);
// Gives the cursor's row the highest pad button held in `pad` (the pad state word), handing the
// row's old number to any other row that had that button. Directions are never taken.
void CapturePadButton(KeyConfigScreen& screen, int pad);
// The frame's input after ReadInput, with the pad state word of the frame: the capture, then
// Fire and Lock on "EXIT", Down, Up and Escape.
void HandleKeyConfigInput(KeyConfigScreen& screen, int pad);

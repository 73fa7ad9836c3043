// The two overlays that stop a stage: the pause menu with its order change and end-game question,
// and the continue prompt after the whole party is down. Their drawing and input; where they stand
// (the menu open, the cursor, the picks) is app/state/menu_stack.h.
#pragma once

// Every frame, open or not: the rows the menu at the current depth has.
void ApplyMenuRowLimits();

// Opening from play: the buttons still held must be pressed again before they act inside.
void OpenPauseMenu();
void OpenContinuePrompt();

// One frame of input while the overlay is open.
void HandlePauseMenuInput();
void HandleContinuePromptInput();

// Screen-coordinate drawing of the open overlay.
void DrawPauseMenu();
void DrawContinuePrompt();

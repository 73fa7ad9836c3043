// The difficulty select, opened from the title's "ARCADE MODE": three rows, Fire chooses the
// difficulty and the stage scene (the scene machine then starts the new game), Lock goes back to
// a fresh title.
#pragma once

struct DifficultySelect {
  int row = 1;  // 1 NORMAL, 2 HARD, 3 HARDEST
};

// The modal loop; returns with the scene set to Stage (a game starts), Quit (Escape), or still
// Title (backed out with Lock, or the window closed).
void RunDifficultySelect();

void DrawDifficultySelectFrame(const DifficultySelect& select);
// The frame's input: Fire, Lock, Down, Up, Escape. True when the select is over.
bool HandleDifficultySelectInput(DifficultySelect& select);

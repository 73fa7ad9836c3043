// The whole life of the program.
#pragma once

#include "app/command_line.h"

// Start-up, the scene machine until the player leaves, shut-down. The options give the seed (the
// clock's time without one) and a practice start's stage and difficulty. 0 after a normal end, -1
// when the platform cannot start.
int RunGame(const GameOptions& options);

// The executable's entry: reads the command line, finds the data folder, sets up the harness
// (input script, record, trace, screenshots) and runs the game. Returns the process exit status.
int RunFulgorama(int argc, char** argv);

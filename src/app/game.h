// The whole life of the program.
#pragma once

// Start-up, the scene machine until the player leaves, shut-down. 0 after a normal end, -1 when the
// platform cannot start.
int RunGame();

// The executable's entry: reads the command line, finds the data folder, sets up the harness
// (input script, record, trace, screenshots) and runs the game. Returns the process exit status.
int RunFulgorama(int argc, char** argv);

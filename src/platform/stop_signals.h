// SIGINT, SIGTERM and SIGHUP (Ctrl+C, a kill, a closed terminal) end the game as closing its
// window does: the frame in progress is finished, the game leaves its loops, and the trace, the
// record and the save are left whole. A second such signal ends the program at once.
#pragma once

// Puts the handlers in place (SDL's own are switched off).
void CatchStopSignals();
// The signal that asked the game to stop, or 0.
int StopSignalNumber();
// Once the game has ended in order: ends the process by the signal that stopped it, as it would
// have ended without the handler, so that whoever started it sees why. Does nothing without one.
void EndByStopSignal();

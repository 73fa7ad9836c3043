/*
 * Defines the one RunState, run, that the other files read and write.
 */
#include "app/run_state.h"

RunState run;

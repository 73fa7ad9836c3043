/*
 * Defines the single run record that every scene reads and writes.
 */
#include "app/state/run_state.h"

RunState run;

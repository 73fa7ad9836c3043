/*
 * Hands the process to RunFulgorama and returns its status.
 */
#include "app/game.h"

int main(int argc, char** argv) { return RunFulgorama(argc, argv); }

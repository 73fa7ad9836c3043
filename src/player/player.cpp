/*
 * Holds the one body of whichever heroine currently leads.
 */
#include "player/player.h"

Player player;

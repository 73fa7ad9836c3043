/*
 * Holds the heroine table itself, every row starting at zero.
 */
#include "player/heroine_table.h"

HeroineRow heroineTable[kHeroineCount + 1];

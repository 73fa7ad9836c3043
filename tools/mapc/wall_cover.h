// Turns the wall cells of one layer into as few solid blocks as the wall codes allow. A block
// starts at its top-left cell and reaches right and down; blocks may overlap one another but
// never reach outside the wall cells.
#pragma once

#include "map_source.h"

// codes[y][x] receives the wall code of the block starting in each cell, 0 for none. Returns the
// number of blocks.
int CoverWallCells(const bool (&wall)[kGridCells][kGridCells], int (&codes)[kGridCells][kGridCells]);

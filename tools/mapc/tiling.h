// Which floor tile each cell shows. The sheets hold sixteen themes of nine tiles in a main row
// and nine in an extra row; walls, faces, shadows and scattered variants are chosen from the
// neighbours so that a hand-written map only says "wall" or "ground".
#pragma once

#include "map_source.h"

enum ThemeColumn {
  PlainFloor = 0, FloorVariant1, FloorVariant2, FloorVariant3, WallTop, WallFace, WallBlock, ShadowedFloor, ObstacleTile
};

// The tile value of a column of a theme; extraRow picks the theme's second row of nine.
int ThemeTile(int theme, int column, bool extraRow);

// The floor value of every cell, [y][x].
void ChooseFloorTiles(const MapSource& source, int (&floor)[kGridCells][kGridCells]);

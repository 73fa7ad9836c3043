// The four layers of a stage map and the loader that fills them from a map data file.
// Cells are indexed [x][y]; the arrays are one cell larger than the 239 x 239 map in each
// direction, and that last column and row always stay 0.
#pragma once

constexpr int kMapCells = 239;      // cells per side in a map file
constexpr int kLayerCells = 240;    // cells per side in memory
constexpr int kTileSize = 32;       // world pixels per cell

// Byte offsets of the layers inside a map file; the odd values are part of the format.
constexpr long kFloorLayerOffset = 10001;
constexpr long kWallLayerAOffset = 260001;
constexpr long kLayerBytes = 4L * kMapCells * kMapCells;  // 228484
constexpr long kWallLayerBOffset = kWallLayerAOffset + kLayerBytes;  // 488485
constexpr long kObjectLayerOffset = 1010001;
constexpr long kFullMapFileBytes = kObjectLayerOffset + kLayerBytes;  // 1238485
constexpr long kBlankMapFileBytes = kFloorLayerOffset + kLayerBytes;  // 238485

extern int FloorLayer[kLayerCells][kLayerCells];   // tile value, 1 and up
extern int WallLayerA[kLayerCells][kLayerCells];   // wall code of a block that stops shots too
extern int WallLayerB[kLayerCells][kLayerCells];   // wall code of a block that stops walkers only
extern int ObjectLayer[kLayerCells][kLayerCells];  // enemy type - 100, placed on continue

// "Map/MapData_00<n>.dat" for map number n.
void MapFileName(int mapNumber, char* name, int nameSize);

// Fills the four layers from the file of that map number. A missing file is created as a blank
// map of floor 1; a file that can be neither read nor created leaves the layers as they were.
void LoadMap(int mapNumber);

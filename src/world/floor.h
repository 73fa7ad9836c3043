// The tile floor: every frame, the 23 x 17 cells around the camera, first of all world drawing.
#pragma once

constexpr int kFloorWindowColumns = 23;
constexpr int kFloorWindowRows = 17;
constexpr int kFloorTileSlotBase = 4000;  // a floor value v draws ImageTable slot 4000 + v

// The top-left cell of the window around a camera position.
int FloorWindowFirstColumn(double cameraX);
int FloorWindowFirstRow(double cameraY);

// The image slot a window cell shows, or 0 for a cell outside the layer arrays, which shows nothing.
int FloorCellImageSlot(int column, int row);

void DrawFloor();

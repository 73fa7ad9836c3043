// The window arithmetic of the floor, apart from the drawing so that it can be checked alone.
#include "world/floor.h"
#include "world/map_file.h"

int FloorWindowFirstColumn(double cameraX) { return static_cast<int>(cameraX) / kTileSize - 11; }

int FloorWindowFirstRow(double cameraY) { return static_cast<int>(cameraY) / kTileSize - 8; }

int FloorCellImageSlot(int column, int row) {
  if (column < 0 || column >= kLayerCells || row < 0 || row >= kLayerCells) return 0;
  return kFloorTileSlotBase + FloorLayer[column][row];
}

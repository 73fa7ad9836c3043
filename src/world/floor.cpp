/*
 * Draws the floor cells in the window around the camera and skips cells whose image slot is 0.
 */
#include "world/floor.h"

#include "app/state/run_state.h"
#include "assets/image_table.h"
#include "platform/platform.h"
#include "world/map_file.h"

void DrawFloor() {
  const int firstColumn = FloorWindowFirstColumn(run.cameraX);
  const int firstRow = FloorWindowFirstRow(run.cameraY);
  for (int row = firstRow; row < firstRow + kFloorWindowRows; ++row) {
    for (int column = firstColumn; column < firstColumn + kFloorWindowColumns; ++column) {
      const int slot = FloorCellImageSlot(column, row);
      if (slot == 0) continue;
      int x = kTileSize * column;
      int y = kTileSize * row;
      // In world view 1 the camera's position lands at screen point (320, 240): with cameraX 1000,
      // every cell moves left by 680 pixels. Otherwise cells are drawn at their plain world
      // positions.
      if (run.worldView == 1) {
        x = static_cast<int>(kTileSize * column - (run.cameraX - 320.0));
        y = static_cast<int>(kTileSize * row - (run.cameraY - 240.0));
      }
      DrawImage(x, y, ImageSlot(slot), 1);
    }
  }
}

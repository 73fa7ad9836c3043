/*
 * Checks the floor window around the camera: the column and row it starts at, the image slot each
 * cell maps to, and that cells beyond the layer arrays map to slot 0 wherever the camera is.
 */
#include <gtest/gtest.h>

#include "world/floor.h"
#include "world/map_file.h"

namespace {

TEST(FloorWindowTest, WindowStartsElevenColumnsAndEightRowsBeforeTheCamera) {
  // The expectations fit 32-wide cells: 900.7 / 32 rounds down to 28, less 11 gives 17, while 351
  // falls short of 11 cells and gives -1.
  EXPECT_EQ(FloorWindowFirstColumn(900.7), 17);  // columns 17..39
  EXPECT_EQ(FloorWindowFirstRow(600.2), 10);     // rows 10..26
  EXPECT_EQ(FloorWindowFirstColumn(352.0), 0);
  EXPECT_EQ(FloorWindowFirstRow(256.0), 0);
  EXPECT_EQ(FloorWindowFirstColumn(351.0), -1);
  // The last camera positions that keep the window inside the arrays.
  EXPECT_EQ(FloorWindowFirstColumn(7327.9) + kFloorWindowColumns - 1, 239);
  EXPECT_EQ(FloorWindowFirstRow(7423.9) + kFloorWindowRows - 1, 239);
}

TEST(FloorWindowTest, CellsOutsideTheArraysShowNothing) {
  FloorLayer[0][0] = 5;
  FloorLayer[239][239] = 0;
  FloorLayer[100][7] = 384;
  // A cell's slot is 4000 plus its floor value, so 5 gives 4005.
  EXPECT_EQ(FloorCellImageSlot(0, 0), 4005);
  EXPECT_EQ(FloorCellImageSlot(100, 7), 4384);
  EXPECT_EQ(FloorCellImageSlot(239, 239), 4000);  // inside the arrays: an empty slot
  const int outside[][2] = {{-1, 0}, {0, -1}, {240, 0}, {0, 240}, {-11, -8}, {262, 255}, {1 << 20, 3}};
  for (const auto& cell : outside) EXPECT_EQ(FloorCellImageSlot(cell[0], cell[1]), 0) << cell[0] << ", " << cell[1];
}

TEST(FloorWindowTest, CameraFarOutsideStillGivesAWindowOfEmptyCells) {
  // Whatever the camera, every window cell is either in the arrays or shows nothing.
  const double cameras[][2] = {{0.0, 0.0}, {-500.5, -900.0}, {9000.0, 8000.0}, {7700.0, 100.0}};
  for (const auto& camera : cameras) {
    const int firstColumn = FloorWindowFirstColumn(camera[0]);
    const int firstRow = FloorWindowFirstRow(camera[1]);
    for (int row = firstRow; row < firstRow + kFloorWindowRows; ++row) {
      for (int column = firstColumn; column < firstColumn + kFloorWindowColumns; ++column) {
        // Only cells outside the arrays are checked, since those inside hold whatever earlier
        // tests left in FloorLayer.
        const bool inside = column >= 0 && column < kLayerCells && row >= 0 && row < kLayerCells;
        if (!inside) {
          ASSERT_EQ(FloorCellImageSlot(column, row), 0);
        }
      }
    }
  }
}

}  // namespace

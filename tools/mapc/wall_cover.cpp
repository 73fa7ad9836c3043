/*
 * Covers one layer's wall cells greedily in row-major order. Each wall cell not yet covered starts
 * a block. Among the shapes that fit wholly inside wall cells, the one adding the most uncovered
 * cells wins, and the strict comparison leaves ties to the earlier, larger shape. Blocks may
 * overlap cells already covered.
 */
#include "wall_cover.h"

namespace {

struct BlockShape {
  int code;
  int columns;  // cells wide
  int rows;     // cells high
};

// Largest first, so that ties go to the bigger block.
constexpr BlockShape kShapes[] = {
    {7, 4, 4}, {6, 4, 2}, {5, 2, 4}, {4, 2, 2}, {3, 2, 1}, {2, 1, 2}, {1, 1, 1},
};

bool ShapeFits(const bool (&wall)[kGridCells][kGridCells], int x, int y, const BlockShape& shape) {
  if (x + shape.columns > kGridCells || y + shape.rows > kGridCells) return false;
  for (int row = y; row < y + shape.rows; ++row) {
    for (int column = x; column < x + shape.columns; ++column) {
      if (!wall[row][column]) return false;
    }
  }
  return true;
}

int NewlyCovered(const bool (&covered)[kGridCells][kGridCells], int x, int y, const BlockShape& shape) {
  int count = 0;
  for (int row = y; row < y + shape.rows; ++row) {
    for (int column = x; column < x + shape.columns; ++column) count += covered[row][column] ? 0 : 1;
  }
  return count;
}

}  // namespace

// For example, a wall 3 wide and 2 high: (0,0) takes the 2×2 code 4, then (2,0) fits only 1×2 and
// 1×1 and takes code 2, giving two blocks. Every cell's code is written, 0 where no block starts.
int CoverWallCells(const bool (&wall)[kGridCells][kGridCells], int (&codes)[kGridCells][kGridCells]) {
  // It is static to keep the 57121 flags off the stack, and it is cleared on every call.
  static bool covered[kGridCells][kGridCells];
  for (auto& row : covered) for (bool& cell : row) cell = false;
  int blocks = 0;
  for (int y = 0; y < kGridCells; ++y) {
    for (int x = 0; x < kGridCells; ++x) {
      codes[y][x] = 0;
      if (!wall[y][x] || covered[y][x]) continue;
      const BlockShape* best = nullptr;
      int bestCount = 0;
      for (const BlockShape& shape : kShapes) {
        if (!ShapeFits(wall, x, y, shape)) continue;
        const int count = NewlyCovered(covered, x, y, shape);
        if (count > bestCount) {
          best = &shape;
          bestCount = count;
        }
      }
      // The one-cell shape always fits a wall cell, so best is set.
      codes[y][x] = best->code;
      for (int row = y; row < y + best->rows; ++row) {
        for (int column = x; column < x + best->columns; ++column) covered[row][column] = true;
      }
      ++blocks;
    }
  }
  return blocks;
}

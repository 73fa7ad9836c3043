#include "world/walls.h"

#include <cmath>

#include "world/map_file.h"

Wall walls;

void AddWallBlock(double left, double top, int layer, int code) {
  const WallBlockSize* size = FindWallBlockSize(code);
  if (size == nullptr) return;
  const int slot = FindFreeSlot(PoolKind::Wall);
  if (slot == -1) return;

  const double width = size->width;
  const double height = size->height;
  walls.centerX[slot] = left + width / 2;
  walls.centerY[slot] = top + height / 2;
  walls.width[slot] = width;
  walls.height[slot] = height;
  walls.halfWidth[slot] = width / 2;
  walls.halfHeight[slot] = height / 2;
  walls.layer[slot] = layer;
  MarkSlotClaimed(PoolKind::Wall, slot);
}

void BuildWalls() {
  for (int y = 0; y < kLayerCells; ++y) {
    for (int x = 0; x < kLayerCells; ++x) {
      const double left = kTileSize * x;
      const double top = kTileSize * y;
      const int codeA = WallLayerA[x][y];
      if (codeA >= 1 && codeA <= 17) AddWallBlock(left, top, 1, codeA);
      const int codeB = WallLayerB[x][y];
      if (codeB >= 1 && codeB <= 17) AddWallBlock(left, top, 2, codeB);
    }
  }
}

bool OverlapsWallBlock(int slot, double x, double y, double halfWidth, double halfHeight) {
  return std::fabs(x - walls.centerX[slot]) < halfWidth + walls.halfWidth[slot] &&
         std::fabs(y - walls.centerY[slot]) < halfHeight + walls.halfHeight[slot];
}

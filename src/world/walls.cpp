#include "world/walls.h"

#include <cstring>

#include "world/box_overlap.h"
#include "world/map_file.h"
#include "world/slot_grid.h"

Wall walls;

namespace {

static_assert(kWallCapacity <= kGridSlots);

// Blocks never move once built, so the grid is made again only when the pool has had a claim
// since it was last made (a new stage, a continue, a test's own blocks).
SlotGrid wallGrid;
unsigned long wallGridClaims = ~0ul;

// Which map tiles some block's box reaches into, whatever its layer; boxes beyond the map count in
// its border tiles, so that no block is missed.
unsigned char wallInTile[kLayerCells][kLayerCells];
// Whether some block reaches the tile or one of its eight neighbours.
unsigned char wallAroundTile[kLayerCells][kLayerCells];

// The map's tiles are the grid's cells: a coordinate's tile is its cell, beyond the map the border's.
static_assert(kGridCellSize == kTileSize && kGridColumns == kLayerCells);
int TileOf(double coordinate) { return CellOfCoordinate(coordinate); }

// Out of line: it runs once a stage, and inlined it would weigh on every query.
[[gnu::noinline]] void MakeWallGrid() {
  wallGridClaims = poolClaims[PoolKind::Wall];
  ClearSlotGrid(wallGrid);
  std::memset(wallInTile, 0, sizeof wallInTile);
  std::memset(wallAroundTile, 0, sizeof wallAroundTile);
  const int* active = WallActive();
  for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed; ++slot) {
    if (active[slot] != 1) continue;
    const double left = walls.centerX[slot] - walls.halfWidth[slot];
    const double top = walls.centerY[slot] - walls.halfHeight[slot];
    const double right = walls.centerX[slot] + walls.halfWidth[slot];
    const double bottom = walls.centerY[slot] + walls.halfHeight[slot];
    PlaceInSlotGrid(wallGrid, slot, left, top, right, bottom);
    for (int x = TileOf(left); x <= TileOf(right); ++x) {
      for (int y = TileOf(top); y <= TileOf(bottom); ++y) wallInTile[x][y] = 1;
    }
  }
  for (int x = 0; x < kLayerCells; ++x) {
    for (int y = 0; y < kLayerCells; ++y) {
      if (wallInTile[x][y] == 0) continue;
      for (int aroundX = x - 1; aroundX <= x + 1; ++aroundX) {
        for (int aroundY = y - 1; aroundY <= y + 1; ++aroundY) {
          if (aroundX >= 0 && aroundX < kLayerCells && aroundY >= 0 && aroundY < kLayerCells) {
            wallAroundTile[aroundX][aroundY] = 1;
          }
        }
      }
    }
  }
}

void BringWallGridUpToDate() {
  if (wallGridClaims != poolClaims[PoolKind::Wall]) MakeWallGrid();
}

}  // namespace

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
  return BoxesTouch(x, y, halfWidth, halfHeight, walls.centerX[slot], walls.centerY[slot], walls.halfWidth[slot],
                    walls.halfHeight[slot]);
}

const SlotGrid& WallGrid() {
  BringWallGridUpToDate();
  return wallGrid;
}

namespace {

bool NoWallAroundCentre(double x, double y, double halfWidth, double halfHeight) {
  BringWallGridUpToDate();
  return halfWidth <= kTileSize / 2 && halfHeight <= kTileSize / 2 && wallAroundTile[TileOf(x)][TileOf(y)] == 0;
}

}  // namespace

bool NoWallAround(double left, double top, double right, double bottom) {
  return NoWallAroundCentre((left + right) / 2, (top + bottom) / 2, (right - left) / 2, (bottom - top) / 2);
}

namespace {

constexpr int kAnyLayer = 0;

// Out of line, so that bullets and shots, which ask every frame and are mostly answered by the
// one look at the ground, pay for no more than that look.
[[gnu::noinline]] bool TouchesWallNear(int layer, double x, double y, double halfWidth, double halfHeight) {
  bool touches = false;
  // A pixel of margin: the grid's cells are found from sums that may round the other way.
  ForEachWallNear(x - halfWidth - 1.0, y - halfHeight - 1.0, x + halfWidth + 1.0, y + halfHeight + 1.0, [&](int slot) {
    touches = (layer == kAnyLayer || walls.layer[slot] == layer) && OverlapsWallBlock(slot, x, y, halfWidth, halfHeight);
    return !touches;
  });
  return touches;
}

inline bool TouchesWall(int layer, double x, double y, double halfWidth, double halfHeight) {
  // With the pixel of margin TouchesWallNear looks around the box with.
  return !NoWallAroundCentre(x, y, halfWidth + 1.0, halfHeight + 1.0) && TouchesWallNear(layer, x, y, halfWidth, halfHeight);
}

}  // namespace

bool TouchesAnyWall(double x, double y, double halfWidth, double halfHeight) {
  return TouchesWall(kAnyLayer, x, y, halfWidth, halfHeight);
}

bool TouchesWallOfLayer(int layer, double x, double y, double halfWidth, double halfHeight) {
  return TouchesWall(layer, x, y, halfWidth, halfHeight);
}

// The solid blocks of a stage, built once from the two wall layers of the map. Blocks are never
// drawn (the floor tiles show the scenery); they stop walkers, and layer-1 blocks stop shots too.
#pragma once

#include "app/state/pools.h"
#include "world/slot_grid.h"

constexpr int kWallCapacity = kPoolCapacity[PoolKind::Wall];

struct Wall {
  double centerX[kWallCapacity];
  double centerY[kWallCapacity];
  double width[kWallCapacity];
  double height[kWallCapacity];
  double halfWidth[kWallCapacity];
  double halfHeight[kWallCapacity];
  int layer[kWallCapacity];  // 1 from WallLayerA, 2 from WallLayerB
};

extern Wall walls;

// The pool's active flags (kWallCapacity ints).
inline int* WallActive() { return PoolActive(PoolKind::Wall); }

struct WallBlockSize {
  int code;
  int width;
  int height;
};

// Block sizes in pixels by wall code; codes 11..17 repeat 1..7. Codes not listed make no block.
constexpr WallBlockSize kWallBlockSizes[] = {
    // code  width  height
    {1, 32, 32},    {11, 32, 32},
    {2, 32, 64},    {12, 32, 64},
    {3, 64, 32},    {13, 64, 32},
    {4, 64, 64},    {14, 64, 64},
    {5, 64, 128},   {15, 64, 128},
    {6, 128, 64},   {16, 128, 64},
    {7, 128, 128},  {17, 128, 128},
};

// The size entry of a wall code, or nullptr for a code that makes no block.
constexpr const WallBlockSize* FindWallBlockSize(int code) {
  for (const WallBlockSize& size : kWallBlockSizes) {
    if (size.code == code) return &size;
  }
  return nullptr;
}

// One block with its top-left corner at (left, top). A code without a size, or a full pool,
// adds nothing.
void AddWallBlock(double left, double top, int layer, int code);

// Every wall code of both layers becomes a block: rows from the top, each row left to right,
// and within a cell the layer-1 block first.
void BuildWalls();

// The box test against one block; touching edges do not overlap.
bool OverlapsWallBlock(int slot, double x, double y, double halfWidth, double halfHeight);

// The grid of the blocks, for ForEachWallNear; made again first when blocks have been added since.
const SlotGrid& WallGrid();
// True when one look at the ground shows that no block can touch the box: only a box no wider or
// taller than a map tile can be told so, as it lies within the tile of its centre and the eight
// around it.
bool NoWallAround(double left, double top, double right, double bottom);

// Calls visit(slot) for the live blocks that may touch the box from (left, top) to (right,
// bottom), ascending by slot, until it returns false. One left out cannot touch the box; one
// visited still needs OverlapsWallBlock.
template <typename Visit>
inline void ForEachWallNear(double left, double top, double right, double bottom, Visit&& visit) {
  // Most things that move stand far from any block.
  if (NoWallAround(left, top, right, bottom)) return;
  const int* active = WallActive();
  ForEachSlotNearBox(WallGrid(), left, top, right, bottom, [&](int slot) { return active[slot] != 1 || visit(slot); });
}

// Whether a box given by centre and half sizes touches a live block (of the layer).
bool TouchesAnyWall(double x, double y, double halfWidth, double halfHeight);
bool TouchesWallOfLayer(int layer, double x, double y, double halfWidth, double halfHeight);

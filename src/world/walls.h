// The solid blocks of a stage, built once from the two wall layers of the map. Blocks are never
// drawn (the floor tiles show the scenery); they stop walkers, and layer-1 blocks stop shots too.
#pragma once

#include "app/state/pools.h"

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

// The live blocks that may touch the box from (left, top) to (right, bottom), ascending by slot,
// written into slots (room for kWallCapacity); returns how many. A block left out cannot touch
// the box; one listed still needs OverlapsWallBlock.
int WallsNear(double left, double top, double right, double bottom, int* slots);

// Whether a box given by centre and half sizes touches a live block (of the layer).
bool TouchesAnyWall(double x, double y, double halfWidth, double halfHeight);
bool TouchesWallOfLayer(int layer, double x, double y, double halfWidth, double halfHeight);

// Ground no block reaches into, as the blocks stood when it was noted: a box wholly inside it
// touches no block. A bullet flies through open ground for many frames, and this look is cheaper
// than even the quickest wall test. Empty until noted.
struct OpenGround {
  double left = 0.0;
  double top = 0.0;
  double right = -1.0;
  double bottom = -1.0;
  unsigned long wallClaims = 0;  // the wall pool's claims when noted: a block added since ends it
};

inline bool BoxInOpenGround(const OpenGround& ground, double left, double top, double right, double bottom) {
  return left >= ground.left && right <= ground.right && top >= ground.top && bottom <= ground.bottom &&
         ground.wallClaims == poolClaims[PoolKind::Wall];
}

inline bool InOpenGround(const OpenGround& ground, double x, double y, double halfWidth, double halfHeight) {
  return BoxInOpenGround(ground, x - halfWidth, y - halfHeight, x + halfWidth, y + halfHeight);
}

// Notes the open ground around a point: the tile it stands in and the eight around it, when no
// block reaches into any of them. Leaves the ground as it was otherwise.
void NoteOpenGroundAround(double x, double y, OpenGround& ground);

// TouchesWallOfLayer for a box that keeps its open ground: answers at once while the box stays in
// it, and notes the open ground around the box when the box has left it and touches no block.
bool TouchesWallOfLayerNotingGround(int layer, double x, double y, double halfWidth, double halfHeight,
                                    OpenGround& ground);
inline bool TouchesWallOfLayer(int layer, double x, double y, double halfWidth, double halfHeight, OpenGround& ground) {
  return !InOpenGround(ground, x, y, halfWidth, halfHeight) &&
         TouchesWallOfLayerNotingGround(layer, x, y, halfWidth, halfHeight, ground);
}

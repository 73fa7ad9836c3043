#include "world/walls.h"

#include <algorithm>
#include <cmath>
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

// Which map tiles some block's box reaches into, whatever its layer: a box over tiles none reaches
// touches no block, which most moving things can tell from one or two tiles. Boxes beyond the map
// count in its border tiles, so that the test never misses a block.
unsigned char wallInTile[kLayerCells][kLayerCells];
// Whether some block reaches the tile or one of its eight neighbours: a box no wider or taller
// than a tile lies within the tiles around its centre's, so one look tells most moving things
// that no block is near.
unsigned char wallAroundTile[kLayerCells][kLayerCells];
// The layers of the blocks that cover each map tile, one bit per layer (1 << layer). A stage's
// blocks all start and end on tile edges, so a box whose edges lie clear of every tile edge
// touches a block exactly when it reaches into a tile that block covers: one look per tile instead
// of a search of the blocks and their box tests. Blocks placed off the tile edges, or of another
// layer, leave it unused.
unsigned char layersInTile[kLayerCells][kLayerCells];
bool blocksOnTileEdges = false;

int TileOf(double coordinate) {
  const double tile = coordinate / kTileSize;
  if (!(tile >= 0.0)) return 0;  // also a NaN, which touches nothing anyway
  if (tile >= kLayerCells - 1) return kLayerCells - 1;
  return static_cast<int>(tile);
}

bool OnTileEdge(double coordinate) { return coordinate == std::floor(coordinate / kTileSize) * kTileSize; }

// Notes the tiles a block covers in layersInTile, or that the tiles cannot answer for the blocks.
void MarkCoveredTiles(int slot, double left, double top, double right, double bottom) {
  const int layer = walls.layer[slot];
  if ((layer != 1 && layer != 2) || !OnTileEdge(left) || !OnTileEdge(top) || !OnTileEdge(right) ||
      !OnTileEdge(bottom)) {
    blocksOnTileEdges = false;
    return;
  }
  // Only the tiles within the map: a box that reaches beyond it is left to the box tests.
  const auto tileInMap = [](double coordinate) {
    return static_cast<int>(std::clamp(coordinate / kTileSize, 0.0, static_cast<double>(kLayerCells)));
  };
  const int firstX = tileInMap(left);
  const int lastX = tileInMap(right) - 1;
  const int firstY = tileInMap(top);
  const int lastY = tileInMap(bottom) - 1;
  for (int x = firstX; x <= lastX; ++x) {
    for (int y = firstY; y <= lastY; ++y) layersInTile[x][y] |= static_cast<unsigned char>(1u << layer);
  }
}

// Out of line: it runs once a stage, and inlined it would weigh on every query.
[[gnu::noinline]] void MakeWallGrid() {
  wallGridClaims = poolClaims[PoolKind::Wall];
  ClearSlotGrid(wallGrid);
  std::memset(wallInTile, 0, sizeof wallInTile);
  std::memset(wallAroundTile, 0, sizeof wallAroundTile);
  std::memset(layersInTile, 0, sizeof layersInTile);
  blocksOnTileEdges = true;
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
    MarkCoveredTiles(slot, left, top, right, bottom);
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

bool NoWallReaches(double left, double top, double right, double bottom) {
  if (right - left <= kTileSize && bottom - top <= kTileSize &&
      wallAroundTile[TileOf((left + right) / 2)][TileOf((top + bottom) / 2)] == 0) {
    return true;
  }
  const int lastX = TileOf(right);
  const int lastY = TileOf(bottom);
  for (int x = TileOf(left); x <= lastX; ++x) {
    for (int y = TileOf(top); y <= lastY; ++y) {
      if (wallInTile[x][y] != 0) return false;
    }
  }
  return true;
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

namespace {

// Out of line, so that the common answer, none, costs the caller no more than the lookup.
[[gnu::noinline]] int ListWallsNear(double left, double top, double right, double bottom, int* slots) {
  return SlotsNearBox(wallGrid, left, top, right, bottom, slots, WallActive());
}

}  // namespace

int WallsNear(double left, double top, double right, double bottom, int* slots) {
  BringWallGridUpToDate();
  if (NoWallReaches(left, top, right, bottom)) return 0;
  return ListWallsNear(left, top, right, bottom, slots);
}

namespace {

constexpr int kAnyLayer = 0;

// Room kept between a box's edge and a tile edge for the tiles to answer: far more than the
// rounding of the box test's sums. A box closer to a tile edge is left to the box tests.
constexpr double kTileEdgeRoom = 1e-6;

// The first and last tile a box's extent from low to high reaches into, when both edges lie clear
// of tile edges and within the map.
bool TilesOfExtent(double low, double high, int& first, int& last) {
  if (!(low > kTileEdgeRoom && high < kLayerCells * kTileSize - kTileEdgeRoom && low <= high)) return false;
  // Both are positive here, so the conversion rounds down. Scaling by a power of two is exact.
  first = static_cast<int>(low * (1.0 / kTileSize));
  last = static_cast<int>(high * (1.0 / kTileSize));
  const double lowIntoTile = low - first * kTileSize;
  const double highIntoTile = high - last * kTileSize;
  return lowIntoTile >= kTileEdgeRoom && lowIntoTile <= kTileSize - kTileEdgeRoom && highIntoTile >= kTileEdgeRoom &&
         highIntoTile <= kTileSize - kTileEdgeRoom;
}

// Answers whether the box touches a block of the layers in layerBits from the tiles it reaches
// into; returns false when they cannot tell, and the box tests must.
bool TouchesWallByTiles(unsigned layerBits, double x, double y, double halfWidth, double halfHeight, bool& touches) {
  int firstX = 0;
  int lastX = 0;
  int firstY = 0;
  int lastY = 0;
  if (!blocksOnTileEdges || !TilesOfExtent(x - halfWidth, x + halfWidth, firstX, lastX) ||
      !TilesOfExtent(y - halfHeight, y + halfHeight, firstY, lastY)) {
    return false;
  }
  touches = false;
  for (int tileX = firstX; tileX <= lastX && !touches; ++tileX) {
    for (int tileY = firstY; tileY <= lastY && !touches; ++tileY) touches = (layersInTile[tileX][tileY] & layerBits) != 0;
  }
  return true;
}

// Out of line, with its list of blocks on its own stack: the common answer, none, then costs the
// caller no more than the one look.
[[gnu::noinline]] bool TouchesWallNear(int layer, double x, double y, double halfWidth, double halfHeight) {
  const unsigned layerBits = layer == kAnyLayer ? (1u << 1) | (1u << 2) : (layer == 1 || layer == 2 ? 1u << layer : 0u);
  bool touches = false;
  if (layerBits != 0 && TouchesWallByTiles(layerBits, x, y, halfWidth, halfHeight, touches)) return touches;
  // A pixel of margin: the grid's cells are found from sums that may round the other way.
  const double left = x - halfWidth - 1.0;
  const double top = y - halfHeight - 1.0;
  const double right = x + halfWidth + 1.0;
  const double bottom = y + halfHeight + 1.0;
  int near[kWallCapacity];
  const int count = WallsNear(left, top, right, bottom, near);
  for (int index = 0; index < count; ++index) {
    const int slot = near[index];
    if ((layer == kAnyLayer || walls.layer[slot] == layer) && OverlapsWallBlock(slot, x, y, halfWidth, halfHeight)) {
      return true;
    }
  }
  return false;
}

inline bool TouchesWall(int layer, double x, double y, double halfWidth, double halfHeight) {
  // Bullets and shots ask every frame, mostly far from any block: a box no bigger than a tile
  // lies within the tiles around its centre's, which one look rules out.
  BringWallGridUpToDate();
  if (halfWidth + 1.0 <= kTileSize / 2.0 && halfHeight + 1.0 <= kTileSize / 2.0 &&
      wallAroundTile[TileOf(x)][TileOf(y)] == 0) {
    return false;
  }
  return TouchesWallNear(layer, x, y, halfWidth, halfHeight);
}

}  // namespace

bool TouchesAnyWall(double x, double y, double halfWidth, double halfHeight) {
  return TouchesWall(kAnyLayer, x, y, halfWidth, halfHeight);
}

bool TouchesWallOfLayer(int layer, double x, double y, double halfWidth, double halfHeight) {
  return TouchesWall(layer, x, y, halfWidth, halfHeight);
}

// Out of line: most asks are answered by the open ground the caller kept.
[[gnu::noinline]] bool TouchesWallOfLayerNotingGround(int layer, double x, double y, double halfWidth,
                                                      double halfHeight, OpenGround& ground) {
  if (TouchesWall(layer, x, y, halfWidth, halfHeight)) return true;
  NoteOpenGroundAround(x, y, ground);
  return false;
}

void NoteOpenGroundAround(double x, double y, OpenGround& ground) {
  BringWallGridUpToDate();
  // Every block reaches into the tiles its box touches, a block beyond the map into the border
  // tiles. When none reaches into the tile of the point or the eight around it, no block touches
  // their ground; a pixel is kept clear of its edge against rounding.
  const int tileX = TileOf(x);
  const int tileY = TileOf(y);
  if (wallAroundTile[tileX][tileY] == 0) {
    ground = OpenGround{(tileX - 1) * kTileSize + 1.0, (tileY - 1) * kTileSize + 1.0, (tileX + 2) * kTileSize - 1.0,
                        (tileY + 2) * kTileSize - 1.0, poolClaims[PoolKind::Wall]};
  }
}

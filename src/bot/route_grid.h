// What the bot knows of a stage's ground, as a player learns a map: a grid of 32-pixel cells that
// says where the heroine can walk and where her shots fly, and walking distances over it.
// Solid objects (generators, locks, gates, the core) stand in the way like walls until they fall.
#pragma once

constexpr int kRouteCellSize = 32;
constexpr int kRouteGridCells = 240;
constexpr int kUnreachable = 1 << 30;

struct RouteGrid {
  unsigned char walkBlocked[kRouteGridCells][kRouteGridCells];  // [x][y]
  unsigned char shotBlocked[kRouteGridCells][kRouteGridCells];  // layer-1 walls only
  int objectAt[kRouteGridCells][kRouteGridCells];               // enemy slot of a solid object, or -1
};

// Walking distance in cells from a set of start cells, eight ways (no cutting of corners).
struct RouteDistances {
  int cells[kRouteGridCells][kRouteGridCells];
};

struct RouteCell {
  int x = 0;
  int y = 0;
};

// Rebuilds the grid from the wall blocks and the solid objects standing now.
void BuildRouteGrid(RouteGrid& grid);

bool CellInGrid(int x, int y);
RouteCell CellOf(double worldX, double worldY);
double CellCentre(int cell);
bool CellWalkable(const RouteGrid& grid, int x, int y);

// Breadth-first distances from the given cells over walkable cells.
void ComputeRouteDistances(const RouteGrid& grid, const RouteCell* starts, int startCount, RouteDistances& out);

// A block of cells, both corners included.
struct RouteBox {
  RouteCell low;
  RouteCell high;
};

// For each box, the fewest steps from the start to any of its cells (kUnreachable if none is
// reached): the least of those cells' distances in ComputeRouteDistances. The search stops once
// every box has been reached, so a nearby box does not cost a walk over the whole grid.
void NearestInBoxes(const RouteGrid& grid, RouteCell start, const RouteBox* boxes, int boxCount, int* nearest);

// True when a shot from (fromX, fromY) can reach (toX, toY): no layer-1 wall, and no solid object
// other than the one in slot `targetSlot` (-1: none is the target) on the way.
bool LineOfFireClear(const RouteGrid& grid, double fromX, double fromY, double toX, double toY, int targetSlot);

// What the bot knows of a stage's ground, as a player learns a map: a grid of 32-pixel cells that
// says where the heroine can walk and where her shots fly, and walking distances over it.
// Solid objects (generators, locks, gates, the core) stand in the way like walls until they fall.
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

constexpr int kRouteCellSize = 32;
constexpr int kRouteGridCells = 240;
constexpr int kUnreachable = 1 << 30;

struct RouteGrid {
  unsigned char walkBlocked[kRouteGridCells][kRouteGridCells];  // [x][y]
  unsigned char shotBlocked[kRouteGridCells][kRouteGridCells];  // layer-1 walls only
  int objectAt[kRouteGridCells][kRouteGridCells];               // enemy slot of a solid object, or -1
};

struct RouteCell {
  int x = 0;
  int y = 0;
};

// Whether an enemy slot holds a solid object standing, or one knocked down, as someone knows it.
using SlotQuestion = bool (*)(int slot);

// Rebuilds the grid from the wall blocks and the solid objects standing now; or, given the two
// questions, the objects someone believes stand (every slot is asked, a fallen object's slot
// keeping its place until the pool hands it out again).
void BuildRouteGrid(RouteGrid& grid, SlotQuestion standing = nullptr, SlotQuestion knockedDown = nullptr);

bool CellInGrid(int x, int y);

// The column or row a coordinate lies in, held to the grid. On the grid the cells counted are
// not below zero, and there the floor is the whole part, which needs no call to floor.
inline int CellIndexOf(double world) {
  const double cells = world / kRouteCellSize;
  if (cells >= 0.0 && cells < kRouteGridCells) return static_cast<int>(cells);
  return std::clamp(static_cast<int>(std::floor(cells)), 0, kRouteGridCells - 1);
}

// The cell a point lies in; points off the grid are held to its edge.
inline RouteCell CellOf(double worldX, double worldY) { return RouteCell{CellIndexOf(worldX), CellIndexOf(worldY)}; }

double CellCentre(int cell);
bool CellWalkable(const RouteGrid& grid, int x, int y);

// Walking distance in cells from a set of start cells, eight ways (no cutting of corners): a
// breadth-first search over a copy of the grid with a blocked border (cells numbered x-major, so
// that a neighbour is an index step away), taken only as far as the cells asked for so far. It
// keeps its own copy, so a later change of the grid does not touch it.
constexpr int kRoutePaddedSide = kRouteGridCells + 2;
constexpr int kRoutePaddedCells = kRoutePaddedSide * kRoutePaddedSide;

struct RouteField {
  unsigned char blocked[kRoutePaddedCells];
  int distance[kRoutePaddedCells];  // kUnreachable until reached
  int queue[kRoutePaddedCells];     // cells in the order reached: all that hold a distance
  int head = 0;                     // the next to reach its neighbours from
  int queued = 0;
  bool prepared = false;            // distance has been filled once
};

void StartRouteField(const RouteGrid& grid, const RouteCell* starts, int startCount, RouteField& field);

// The walking distance of a cell from the nearest start; kUnreachable if none reaches it or it
// lies off the grid. The search goes on just until the cell is settled: distances of a
// breadth-first search do not depend on how far it has gone.
int RouteFieldDistance(RouteField& field, int x, int y);

// A block of cells, both corners included, and how much it is wanted (see NearestInBoxes).
constexpr int kRouteTiers = 3;

struct RouteBox {
  RouteCell low;
  RouteCell high;
  int tier = 0;  // 0 .. kRouteTiers - 1, the most wanted first
};

// The cells that a search from some start reached when it ran to its end, on a grid unchanged
// since: whatever a start among them reaches is among them too. Forgotten when the grid changes.
struct RouteRegion {
  bool known = false;
  unsigned char holds[kRoutePaddedCells];  // by padded cell, as in RouteField
};

void ForgetRouteRegion(RouteRegion& region);

// For each box, the fewest steps from the start to any of its cells (kUnreachable if none is
// reached): the least of those cells' distances in a RouteField started there. The search stops once
// every box has been reached, so a nearby box does not cost a walk over the whole grid; a box out
// of the region that holds the start is not waited for. It also stops once every distance up to
// `settleThrough` is known and so are the nearest boxes of the first tier with any box in reach
// (lower tiers have none): then every box up to `settleThrough` and every box of that tier at its
// nearest distance have their distances, and the rest may be left at kUnreachable. A search that
// runs to its end from a start outside the known region makes its reach the region.
void NearestInBoxes(const RouteGrid& grid, RouteCell start, const RouteBox* boxes, int boxCount, int* nearest,
                    RouteRegion& region, int settleThrough = kUnreachable);

// The last question put to NearestInBoxes and its answer. The bot asks from her cell for the
// cells beside the same objects many frames in a row while she stands or walks within a cell;
// on an unchanged grid the answer stands (what the region has learnt since would only let a new
// search stop sooner). Forget it whenever the grid changes.
struct BoxSearchMemory {
  bool known = false;
  RouteCell start;
  int settleThrough = 0;
  std::vector<RouteBox> boxes;
  std::vector<int> nearest;
};

void ForgetBoxSearch(BoxSearchMemory& memory);

// NearestInBoxes's answer for the boxes, in the memory until the next question: searched for
// unless the question is the one last put.
const int* RememberedNearestInBoxes(BoxSearchMemory& memory, const RouteGrid& grid, RouteCell start, const RouteBox* boxes,
                                    int boxCount, RouteRegion& region, int settleThrough = kUnreachable);

// True when a shot from (fromX, fromY) can reach (toX, toY): no layer-1 wall, and no solid object
// other than the one in slot `targetSlot` (-1: none is the target) on the way.
bool LineOfFireClear(const RouteGrid& grid, double fromX, double fromY, double toX, double toY, int targetSlot);

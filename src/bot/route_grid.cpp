#include "bot/route_grid.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>
#include <vector>

#include "app/state/pools.h"
#include "combat/enemy.h"
#include "world/walls.h"

namespace {

// Marks every cell that a box (centre, half sizes) covers, even in part.
template <typename Mark>
void ForCellsOfBox(double centreX, double centreY, double halfWidth, double halfHeight, Mark mark) {
  const int left = static_cast<int>(std::floor((centreX - halfWidth) / kRouteCellSize));
  const int right = static_cast<int>(std::ceil((centreX + halfWidth) / kRouteCellSize)) - 1;
  const int top = static_cast<int>(std::floor((centreY - halfHeight) / kRouteCellSize));
  const int bottom = static_cast<int>(std::ceil((centreY + halfHeight) / kRouteCellSize)) - 1;
  for (int x = std::max(left, 0); x <= std::min(right, kRouteGridCells - 1); ++x) {
    for (int y = std::max(top, 0); y <= std::min(bottom, kRouteGridCells - 1); ++y) mark(x, y);
  }
}

// The heroine's body reaches 4 pixels beyond her centre.
constexpr double kBodyMargin = 4.0;

}  // namespace

bool CellInGrid(int x, int y) { return x >= 0 && y >= 0 && x < kRouteGridCells && y < kRouteGridCells; }

double CellCentre(int cell) { return cell * kRouteCellSize + kRouteCellSize / 2.0; }

bool CellWalkable(const RouteGrid& grid, int x, int y) { return CellInGrid(x, y) && grid.walkBlocked[x][y] == 0; }

void BuildRouteGrid(RouteGrid& grid, SlotQuestion standing, SlotQuestion knockedDown) {
  for (int x = 0; x < kRouteGridCells; ++x) {
    for (int y = 0; y < kRouteGridCells; ++y) {
      grid.walkBlocked[x][y] = 0;
      grid.shotBlocked[x][y] = 0;
      grid.objectAt[x][y] = -1;
    }
  }
  const int* wallActive = WallActive();
  for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed && slot < kWallCapacity; ++slot) {
    if (wallActive[slot] != 1) continue;
    // Shave a hair off so that a block ending on a cell edge does not spill into the next cell.
    const double halfWidth = walls.halfWidth[slot] - 0.01;
    const double halfHeight = walls.halfHeight[slot] - 0.01;
    const bool stopsShots = walls.layer[slot] == 1;
    ForCellsOfBox(walls.centerX[slot], walls.centerY[slot], halfWidth, halfHeight, [&](int x, int y) {
      grid.walkBlocked[x][y] = 1;
      if (stopsShots) grid.shotBlocked[x][y] = 1;
    });
  }
  const int* enemyActive = EnemyActive();
  const int end = standing != nullptr ? kEnemyCapacity : poolCounters[PoolKind::Enemy].highestUsed + 1;
  for (int slot = 0; slot < end && slot < kEnemyCapacity; ++slot) {
    const bool stands = standing != nullptr ? standing(slot) : enemyActive[slot] == 1;
    if (!stands || enemies.type[slot] < 100) continue;
    const bool down = knockedDown != nullptr ? knockedDown(slot) : enemies.down[slot] != 0;
    // A knocked-down spawner comes back where it stood: the bot never plans a way through it.
    ForCellsOfBox(enemies.x[slot], enemies.y[slot], enemies.drawHalfWidth[slot] + kBodyMargin - 0.01,
                  enemies.drawHalfHeight[slot] + kBodyMargin - 0.01, [&](int x, int y) {
                    grid.walkBlocked[x][y] = 1;
                    // Shots pass a knocked-down spawner.
                    if (!down) grid.objectAt[x][y] = slot;
                  });
  }
}

namespace {

int PaddedIndex(int x, int y) { return (x + 1) * kRoutePaddedSide + (y + 1); }

// Takes the next cell off the field's queue and reaches its neighbours; `reached(cell, distance)`
// is told of each newly reached one and may end the expansion early by returning true.
template <typename Reached>
bool ExpandNext(RouteField& field, Reached reached) {
  struct Step {
    int offset;      // to the neighbour
    int sideX;       // for a diagonal, the two cells beside it; 0 for a straight step
    int sideY;
  };
  constexpr int kSide = kRoutePaddedSide;
  static constexpr Step kSteps[8] = {
      {kSide, 0, 0},  {-kSide, 0, 0},  {1, 0, 0},
      {-1, 0, 0},     {kSide + 1, kSide, 1}, {kSide - 1, kSide, -1},
      {-kSide + 1, -kSide, 1}, {-kSide - 1, -kSide, -1},
  };
  const int cell = field.queue[field.head++];
  const int next = field.distance[cell] + 1;
  for (const Step& step : kSteps) {
    const int neighbour = cell + step.offset;
    if (field.blocked[neighbour] != 0 || field.distance[neighbour] <= next) continue;
    // A diagonal step needs both cells beside it free, or the body catches on the corner.
    if (step.sideX != 0 && (field.blocked[cell + step.sideX] != 0 || field.blocked[cell + step.sideY] != 0)) continue;
    field.distance[neighbour] = next;
    field.queue[field.queued++] = neighbour;
    if (reached(neighbour, next)) return true;
  }
  return false;
}

// Fills the field's copy of the grid and queues the start cells, telling `reached` of each;
// true when `reached` asked to stop.
template <typename Reached>
bool StartField(const RouteGrid& grid, const RouteCell* starts, int startCount, RouteField& field, Reached reached) {
  // The grid's columns with a blocked cell at either end, between two blocked columns.
  std::fill(field.blocked, field.blocked + kRoutePaddedSide, static_cast<unsigned char>(1));
  for (int x = 0; x < kRouteGridCells; ++x) {
    unsigned char* column = field.blocked + PaddedIndex(x, -1);
    column[0] = 1;
    std::copy(grid.walkBlocked[x], grid.walkBlocked[x] + kRouteGridCells, column + 1);
    column[kRouteGridCells + 1] = 1;
  }
  std::fill(field.blocked + kRoutePaddedCells - kRoutePaddedSide, field.blocked + kRoutePaddedCells,
            static_cast<unsigned char>(1));
  // Only the cells reached last time hold a distance.
  if (field.prepared) {
    for (int index = 0; index < field.queued; ++index) field.distance[field.queue[index]] = kUnreachable;
  } else {
    std::fill(std::begin(field.distance), std::end(field.distance), kUnreachable);
    field.prepared = true;
  }
  field.head = 0;
  field.queued = 0;
  for (int index = 0; index < startCount; ++index) {
    const RouteCell& start = starts[index];
    if (!CellInGrid(start.x, start.y)) continue;
    const int at = PaddedIndex(start.x, start.y);
    if (field.distance[at] == 0) continue;
    field.distance[at] = 0;
    field.queue[field.queued++] = at;
    if (reached(at, 0)) return true;
  }
  return false;
}

// The search NearestInBoxes runs, and the cells of the boxes it waits for (else 0).
RouteField boxSearch;
unsigned char inBox[kRoutePaddedCells];

}  // namespace

void StartRouteField(const RouteGrid& grid, const RouteCell* starts, int startCount, RouteField& field) {
  StartField(grid, starts, startCount, field, [](int, int) { return false; });
}

int RouteFieldDistance(RouteField& field, int x, int y) {
  if (!CellInGrid(x, y)) return kUnreachable;
  const int at = PaddedIndex(x, y);
  // A blocked cell is never reached unless it is a start, and the starts are reached at once.
  if (field.blocked[at] != 0) return field.distance[at];
  while (field.distance[at] == kUnreachable && field.head < field.queued) {
    ExpandNext(field, [](int, int) { return false; });
  }
  return field.distance[at];
}

void ForgetRouteRegion(RouteRegion& region) {
  if (!region.known) return;
  std::fill(std::begin(region.holds), std::end(region.holds), static_cast<unsigned char>(0));
  region.known = false;
}

void NearestInBoxes(const RouteGrid& grid, RouteCell start, const RouteBox* boxes, int boxCount, int* nearest,
                    RouteRegion& region, int settleThrough) {
  // From a start in the known region nothing outside it is reached: a box with no cell in it is
  // not waited for.
  const bool startInRegion = region.known && CellInGrid(start.x, start.y) && region.holds[PaddedIndex(start.x, start.y)] != 0;
  // Boxes as padded cell ranges, clipped to the grid; an empty one is never reached.
  struct Span {
    int lowX, lowY, highX, highY;
  };
  static std::vector<Span> spans;
  spans.resize(static_cast<size_t>(std::max(boxCount, 0)));
  int waiting = 0;
  int pending[kRouteTiers] = {};  // boxes of each tier waited for and not reached yet
  int best[kRouteTiers];          // the nearest reached of each tier
  std::fill(std::begin(best), std::end(best), kUnreachable);
  for (int index = 0; index < boxCount; ++index) {
    nearest[index] = kUnreachable;
    Span& span = spans[index];
    span = Span{std::max(boxes[index].low.x, 0) + 1, std::max(boxes[index].low.y, 0) + 1,
                std::min(boxes[index].high.x, kRouteGridCells - 1) + 1, std::min(boxes[index].high.y, kRouteGridCells - 1) + 1};
    if (span.lowX > span.highX || span.lowY > span.highY) continue;
    bool reachable = !startInRegion;
    for (int x = span.lowX; x <= span.highX; ++x) {
      for (int y = span.lowY; y <= span.highY; ++y) {
        inBox[x * kRoutePaddedSide + y] = 1;
        reachable = reachable || region.holds[x * kRoutePaddedSide + y] != 0;
      }
    }
    if (reachable) {
      waiting += 1;
      pending[boxes[index].tier] += 1;
    }
  }
  // With every distance up to `settled` known: whether the nearest box of the first tier that has
  // any in reach is known (one reached no farther than that, or all of the tier's reached).
  const auto decided = [&](int settled) {
    for (int tier = 0; tier < kRouteTiers; ++tier) {
      if (best[tier] <= settled || (best[tier] != kUnreachable && pending[tier] == 0)) return true;
      if (pending[tier] > 0) return false;
    }
    return false;
  };
  if (waiting > 0) {
    // A box's first cell reached is its nearest: cells come in the order of their distances.
    const auto reached = [&](int cell, int distance) {
      if (inBox[cell] == 0) return false;
      const int x = cell / kRoutePaddedSide;
      const int y = cell % kRoutePaddedSide;
      for (int index = 0; index < boxCount; ++index) {
        const Span& span = spans[index];
        if (nearest[index] != kUnreachable || x < span.lowX || x > span.highX || y < span.lowY || y > span.highY) continue;
        nearest[index] = distance;
        waiting -= 1;
        pending[boxes[index].tier] -= 1;
        best[boxes[index].tier] = std::min(best[boxes[index].tier], distance);
      }
      return waiting == 0;
    };
    bool stopped = StartField(grid, &start, 1, boxSearch, reached);
    int settledBefore = -1;
    while (!stopped && boxSearch.head < boxSearch.queued) {
      // Cells come in the order of their distances, so every cell up to the next one's is reached.
      const int settled = boxSearch.distance[boxSearch.queue[boxSearch.head]];
      if (settled != settledBefore) {
        settledBefore = settled;
        if (settled >= settleThrough && decided(settled)) break;
      }
      stopped = ExpandNext(boxSearch, reached);
    }
    stopped = stopped || boxSearch.head < boxSearch.queued;
    if (!stopped && !startInRegion && boxSearch.queued > 0) {
      // The search ran to its end: what it reached is a region. A blocked start is left out, as
      // no other start reaches it.
      ForgetRouteRegion(region);
      const bool startBlocked = boxSearch.blocked[boxSearch.queue[0]] != 0;
      for (int index = startBlocked ? 1 : 0; index < boxSearch.queued; ++index) region.holds[boxSearch.queue[index]] = 1;
      region.known = true;
    }
  }
  for (int index = 0; index < boxCount; ++index) {
    const Span& span = spans[index];
    for (int x = span.lowX; x <= span.highX; ++x) {
      for (int y = span.lowY; y <= span.highY; ++y) inBox[x * kRoutePaddedSide + y] = 0;
    }
  }
}

void ForgetBoxSearch(BoxSearchMemory& memory) { memory.known = false; }

namespace {

bool SameBox(const RouteBox& a, const RouteBox& b) {
  return a.low.x == b.low.x && a.low.y == b.low.y && a.high.x == b.high.x && a.high.y == b.high.y && a.tier == b.tier;
}

bool SameQuestion(const BoxSearchMemory& memory, RouteCell start, const RouteBox* boxes, int boxCount, int settleThrough) {
  if (!memory.known || start.x != memory.start.x || start.y != memory.start.y || settleThrough != memory.settleThrough ||
      boxCount != static_cast<int>(memory.boxes.size())) {
    return false;
  }
  return std::equal(boxes, boxes + boxCount, memory.boxes.begin(), SameBox);
}

}  // namespace

const int* RememberedNearestInBoxes(BoxSearchMemory& memory, const RouteGrid& grid, RouteCell start, const RouteBox* boxes,
                                    int boxCount, RouteRegion& region, int settleThrough) {
  boxCount = std::max(boxCount, 0);
  if (SameQuestion(memory, start, boxes, boxCount, settleThrough)) return memory.nearest.data();
  memory.boxes.assign(boxes, boxes + boxCount);
  memory.nearest.resize(static_cast<size_t>(boxCount));
  NearestInBoxes(grid, start, boxes, boxCount, memory.nearest.data(), region, settleThrough);
  memory.known = true;
  memory.start = start;
  memory.settleThrough = settleThrough;
  return memory.nearest.data();
}

bool LineOfFireClear(const RouteGrid& grid, double fromX, double fromY, double toX, double toY, int targetSlot) {
  const double length = std::hypot(toX - fromX, toY - fromY);
  const int samples = static_cast<int>(length / 8.0) + 1;
  // The edges of the cell looked at last (none at first): a sample within them lies in that cell
  // again, which has already let the shot through.
  constexpr double kFar = std::numeric_limits<double>::infinity();
  double left = kFar, right = -kFar, top = kFar, bottom = -kFar;
  for (int sample = 1; sample <= samples; ++sample) {
    const double share = static_cast<double>(sample) / samples;
    const double x = fromX + (toX - fromX) * share;
    const double y = fromY + (toY - fromY) * share;
    if (x >= left && x < right && y >= top && y < bottom) continue;
    const RouteCell cell = CellOf(x, y);
    if (grid.shotBlocked[cell.x][cell.y] != 0) return false;
    const int object = grid.objectAt[cell.x][cell.y];
    if (object == targetSlot && targetSlot >= 0) return true;
    if (object >= 0 && object != targetSlot) return false;
    // The cells on the grid's edge hold every point beyond it.
    left = cell.x == 0 ? -kFar : cell.x * static_cast<double>(kRouteCellSize);
    right = cell.x == kRouteGridCells - 1 ? kFar : (cell.x + 1) * static_cast<double>(kRouteCellSize);
    top = cell.y == 0 ? -kFar : cell.y * static_cast<double>(kRouteCellSize);
    bottom = cell.y == kRouteGridCells - 1 ? kFar : (cell.y + 1) * static_cast<double>(kRouteCellSize);
  }
  return true;
}

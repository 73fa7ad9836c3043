// The bot's walking distances against a plain breadth-first search written out here: eight ways,
// no cutting of corners, several start cells (blocked ones, repeated ones and ones off the grid
// among them), on grids from open to crowded, each cell asked for in any order. The nearest cell of each of several boxes, found by
// a search that stops early, against the least of the plain search's distances over the box; the
// region a search learns when it runs to its end, against the plain search's reach. Lines of fire
// against a look at every sample's cell. The cell of a point against floor and clamp. The last
// search remembered, against the plain search for each question put to it.
#include "bot/route_grid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

namespace {

struct PlainDistances {
  int cells[kRouteGridCells][kRouteGridCells];
};

bool Walkable(const RouteGrid& grid, int x, int y) { return CellInGrid(x, y) && grid.walkBlocked[x][y] == 0; }

void PlainSearch(const RouteGrid& grid, const std::vector<RouteCell>& starts, PlainDistances& out) {
  for (auto& column : out.cells) for (int& cell : column) cell = kUnreachable;
  std::vector<RouteCell> frontier;
  for (const RouteCell& start : starts) {
    if (!CellInGrid(start.x, start.y) || out.cells[start.x][start.y] == 0) continue;
    out.cells[start.x][start.y] = 0;
    frontier.push_back(start);
  }
  for (size_t head = 0; head < frontier.size(); ++head) {
    const RouteCell cell = frontier[head];
    for (int stepX = -1; stepX <= 1; ++stepX) {
      for (int stepY = -1; stepY <= 1; ++stepY) {
        const int x = cell.x + stepX;
        const int y = cell.y + stepY;
        if ((stepX == 0 && stepY == 0) || !Walkable(grid, x, y)) continue;
        if (out.cells[x][y] <= out.cells[cell.x][cell.y] + 1) continue;
        if (stepX != 0 && stepY != 0 && (!Walkable(grid, cell.x + stepX, cell.y) || !Walkable(grid, cell.x, cell.y + stepY))) {
          continue;
        }
        out.cells[x][y] = out.cells[cell.x][cell.y] + 1;
        frontier.push_back(RouteCell{x, y});
      }
    }
  }
}

TEST(RouteGridTest, CellOfAPointIsTheFloorOfItsCellsHeldToTheGrid) {
  const auto floorAndClamp = [](double world) {
    return std::clamp(static_cast<int>(std::floor(world / kRouteCellSize)), 0, kRouteGridCells - 1);
  };
  constexpr double kEdge = kRouteGridCells * kRouteCellSize;
  const double tiny = std::numeric_limits<double>::denorm_min();
  // (Points whose cell count overflows an int have no cell: the floor's conversion is undefined.)
  struct Case {
    double world;
    int cell;
  };
  const Case cases[] = {
      {0.0, 0}, {-0.0, 0}, {tiny, 0}, {-tiny, 0}, {-0.5, 0}, {-32.0, 0}, {-1e9, 0},
      {31.999999999999996, 0}, {32.0, 1}, {std::nextafter(32.0, 0.0), 0}, {100.0, 3}, {4000.5, 125},
      {std::nextafter(kEdge - kRouteCellSize, 0.0), kRouteGridCells - 2}, {kEdge - kRouteCellSize, kRouteGridCells - 1},
      {std::nextafter(kEdge, 0.0), kRouteGridCells - 1}, {kEdge, kRouteGridCells - 1},
      {kEdge + 0.5, kRouteGridCells - 1}, {1e9, kRouteGridCells - 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    EXPECT_EQ(CellIndexOf(c.world), c.cell);
    EXPECT_EQ(CellIndexOf(c.world), floorAndClamp(c.world));
    const RouteCell cell = CellOf(c.world, kEdge - c.world);
    EXPECT_EQ(cell.x, floorAndClamp(c.world));
    EXPECT_EQ(cell.y, floorAndClamp(kEdge - c.world));
  }
  std::mt19937 random(32);  // the test's own numbers, fixed
  std::uniform_real_distribution<double> world(-100.0, kEdge + 100.0);
  for (int round = 0; round < 100000; ++round) {
    const double x = round % 3 == 0 ? std::nextafter(std::round(world(random) / 32.0) * 32.0, -1e9) : world(random);
    ASSERT_EQ(CellIndexOf(x), floorAndClamp(x)) << x;
  }
}

TEST(RouteGridTest, DistancesAreThoseOfAPlainBreadthFirstSearch) {
  std::mt19937 random(2024);  // the test's own numbers, fixed
  auto grid = std::make_unique<RouteGrid>();
  auto expected = std::make_unique<PlainDistances>();
  auto field = std::make_unique<RouteField>();
  std::uniform_int_distribution<int> cell(-2, kRouteGridCells + 1);
  for (const int blockedPercent : {0, 10, 35, 55}) {
    SCOPED_TRACE(blockedPercent);
    std::uniform_int_distribution<int> percent(0, 99);
    for (auto& column : grid->walkBlocked) for (unsigned char& blocked : column) blocked = percent(random) < blockedPercent ? 1 : 0;
    // A wall along the grid's edge on one side, so that the border is reached both open and closed.
    for (int y = 0; y < kRouteGridCells; ++y) grid->walkBlocked[0][y] = 1;
    std::vector<RouteCell> starts;
    for (int index = 0; index < 6; ++index) starts.push_back(RouteCell{cell(random), cell(random)});
    starts.push_back(starts.front());                  // repeated
    starts.push_back(RouteCell{0, 5});                 // blocked
    starts.push_back(RouteCell{kRouteGridCells - 1, kRouteGridCells - 1});  // a corner
    PlainSearch(*grid, starts, *expected);
    // One field for every grid: each start forgets the search before.
    StartRouteField(*grid, starts.data(), static_cast<int>(starts.size()), *field);
    // The grid changes after the start: the field goes on with the grid it was started on.
    const auto original = std::make_unique<RouteGrid>(*grid);
    for (int y = 0; y < kRouteGridCells; ++y) grid->walkBlocked[kRouteGridCells / 2][y] = 1;
    // Cells asked for in no order, each settled only as far as needed, some of them twice.
    std::vector<RouteCell> cells;
    for (int x = -1; x <= kRouteGridCells; ++x) {
      for (int y = -1; y <= kRouteGridCells; ++y) cells.push_back(RouteCell{x, y});
    }
    std::shuffle(cells.begin(), cells.end(), random);
    cells.insert(cells.end(), cells.begin(), cells.begin() + 500);
    int reached = 0;
    for (const RouteCell& at : cells) {
      const int want = CellInGrid(at.x, at.y) ? expected->cells[at.x][at.y] : kUnreachable;
      ASSERT_EQ(RouteFieldDistance(*field, at.x, at.y), want) << at.x << "," << at.y;
      if (want < kUnreachable) reached += 1;
    }
    EXPECT_GT(reached, 1);
    *grid = *original;
  }
  // Asked for a cell near the start, the field searches no farther than that cell's distance;
  // asked for a far one later, it goes on from there.
  {
    for (auto& column : grid->walkBlocked) for (unsigned char& blocked : column) blocked = 0;
    const RouteCell start{30, 30};
    StartRouteField(*grid, &start, 1, *field);
    EXPECT_EQ(RouteFieldDistance(*field, 33, 31), 3);
    EXPECT_LT(field->queued, 9 * 9);  // cells within 4 steps of the start at most
    EXPECT_EQ(RouteFieldDistance(*field, 30, 30), 0);
    EXPECT_EQ(RouteFieldDistance(*field, 239, 0), 209);
  }
  // No start at all: nothing is reachable.
  StartRouteField(*grid, nullptr, 0, *field);
  EXPECT_EQ(RouteFieldDistance(*field, 120, 120), kUnreachable);
}

int LeastOverBox(const PlainDistances& distances, const RouteBox& box) {
  int least = kUnreachable;
  for (int x = std::max(box.low.x, 0); x <= std::min(box.high.x, kRouteGridCells - 1); ++x) {
    for (int y = std::max(box.low.y, 0); y <= std::min(box.high.y, kRouteGridCells - 1); ++y) {
      least = std::min(least, distances.cells[x][y]);
    }
  }
  return least;
}

TEST(RouteGridTest, NearestCellOfEachBoxIsTheLeastDistanceOverIt) {
  std::mt19937 random(77);  // the test's own numbers, fixed
  auto grid = std::make_unique<RouteGrid>();
  auto expected = std::make_unique<PlainDistances>();
  std::uniform_int_distribution<int> percent(0, 99);
  std::uniform_int_distribution<int> cell(0, kRouteGridCells - 1);
  std::uniform_int_distribution<int> side(0, 7);
  auto region = std::make_unique<RouteRegion>();
  const auto inRegion = [&](int x, int y) { return region->holds[(x + 1) * kRoutePaddedSide + (y + 1)] != 0; };
  for (const int blockedPercent : {0, 20, 45, 60}) {
    SCOPED_TRACE(blockedPercent);
    ForgetRouteRegion(*region);
    for (auto& column : grid->walkBlocked) for (unsigned char& blocked : column) blocked = percent(random) < blockedPercent ? 1 : 0;
    // A walled-in room that no start outside it reaches, with a box inside.
    for (int x = 100; x <= 110; ++x) {
      for (int y = 100; y <= 110; ++y) {
        const bool wall = x == 100 || x == 110 || y == 100 || y == 110;
        grid->walkBlocked[x][y] = wall ? 1 : 0;
      }
    }
    for (int round = 0; round < 6; ++round) {
      RouteCell start{cell(random), cell(random)};
      if (round == 0) start = RouteCell{50, 50};
      if (round == 1) {
        grid->walkBlocked[start.x][start.y] = 1;  // she stands where the grid says blocked
        ForgetRouteRegion(*region);
      }
      // Some starts in the region learnt before, with boxes outside it.
      if (round >= 3 && region->known) {
        for (int tries = 0; tries < 1000 && !inRegion(start.x, start.y); ++tries) start = RouteCell{cell(random), cell(random)};
      }
      std::vector<RouteBox> boxes;
      for (int index = 0; index < 12; ++index) {
        const RouteCell low{cell(random), cell(random)};
        boxes.push_back(RouteBox{low, RouteCell{low.x + side(random), low.y + side(random)}});
      }
      boxes.push_back(RouteBox{{start.x - 1, start.y - 1}, {start.x + 1, start.y + 1}});  // around her
      boxes.push_back(RouteBox{{start.x - 3, start.y}, {start.x + 2, start.y + 4}});     // overlaps it
      if (round % 2 == 0) boxes.push_back(RouteBox{{103, 103}, {106, 106}});             // walled in
      boxes.push_back(RouteBox{{-4, -4}, {1, 1}});                                       // past the edge
      boxes.push_back(RouteBox{{9, 9}, {8, 9}});                                         // empty
      boxes.push_back(boxes.front());                                                    // repeated
      std::shuffle(boxes.begin(), boxes.end(), random);
      PlainSearch(*grid, {start}, *expected);
      std::vector<int> nearest(boxes.size(), -7);
      const bool startWasInRegion = region->known && inRegion(start.x, start.y);
      NearestInBoxes(*grid, start, boxes.data(), static_cast<int>(boxes.size()), nearest.data(), *region);
      // The walled-in room keeps a box from being reached, so the first search runs to its end
      // and its reach becomes the region: every cell it reached but a blocked start.
      if (round == 0) {
        ASSERT_TRUE(region->known);
        for (int x = 0; x < kRouteGridCells; ++x) {
          for (int y = 0; y < kRouteGridCells; ++y) {
            const bool reached = expected->cells[x][y] < kUnreachable && grid->walkBlocked[x][y] == 0;
            ASSERT_EQ(inRegion(x, y), reached) << x << "," << y;
          }
        }
      }
      // From inside the region, all that is reached is in it.
      if (region->known && (startWasInRegion || round == 0)) {
        for (int x = 0; x < kRouteGridCells; ++x) {
          for (int y = 0; y < kRouteGridCells; ++y) {
            if (expected->cells[x][y] < kUnreachable && grid->walkBlocked[x][y] == 0) {
              ASSERT_TRUE(inRegion(x, y)) << x << "," << y;
            }
          }
        }
      }
      int reachedBoxes = 0;
      for (size_t index = 0; index < boxes.size(); ++index) {
        ASSERT_EQ(nearest[index], LeastOverBox(*expected, boxes[index])) << "box " << index << " round " << round;
        if (nearest[index] < kUnreachable) reachedBoxes += 1;
      }
      EXPECT_GT(reachedBoxes, 0);
      // Again with tiers and a distance to settle: the search may stop early, but never before
      // every box up to that distance and the nearest of the first tier in reach are known.
      for (const int settleThrough : {0, 3, 14, 40}) {
        std::vector<int> exact(boxes.size());
        int firstTier = kRouteTiers;
        for (size_t index = 0; index < boxes.size(); ++index) {
          boxes[index].tier = static_cast<int>((index * 7 + round) % kRouteTiers);
          exact[index] = LeastOverBox(*expected, boxes[index]);
          if (exact[index] < kUnreachable) firstTier = std::min(firstTier, boxes[index].tier);
        }
        int nearestOfFirstTier = kUnreachable;
        for (size_t index = 0; index < boxes.size(); ++index) {
          if (boxes[index].tier == firstTier) nearestOfFirstTier = std::min(nearestOfFirstTier, exact[index]);
        }
        NearestInBoxes(*grid, start, boxes.data(), static_cast<int>(boxes.size()), nearest.data(), *region, settleThrough);
        for (size_t index = 0; index < boxes.size(); ++index) {
          SCOPED_TRACE(testing::Message() << "box " << index << " round " << round << " settle " << settleThrough);
          if (nearest[index] != kUnreachable) {
            ASSERT_EQ(nearest[index], exact[index]);
          }
          if (exact[index] <= settleThrough || (boxes[index].tier == firstTier && exact[index] == nearestOfFirstTier)) {
            ASSERT_EQ(nearest[index], exact[index]);
          }
        }
        for (RouteBox& box : boxes) box.tier = 0;
      }
    }
  }
  // On open ground every box is reached, the farthest last; then no boxes; then a near one alone:
  // a search leaves nothing of the one before behind.
  for (auto& column : grid->walkBlocked) for (unsigned char& blocked : column) blocked = 0;
  ForgetRouteRegion(*region);
  const RouteBox nearAndFar[2] = {{{200, 200}, {201, 201}}, {{12, 10}, {12, 11}}};
  int nearest[2] = {-7, -7};
  NearestInBoxes(*grid, RouteCell{10, 10}, nearAndFar, 2, nearest, *region);
  EXPECT_EQ(nearest[0], 190);
  EXPECT_EQ(nearest[1], 2);
  EXPECT_FALSE(region->known);  // stopped at the last box: not a whole region
  NearestInBoxes(*grid, RouteCell{10, 10}, nullptr, 0, nullptr, *region);
  NearestInBoxes(*grid, RouteCell{10, 10}, &nearAndFar[1], 1, nearest, *region);
  EXPECT_EQ(nearest[0], 2);
  // The most wanted kind only in a closed room, the next far off, the last near: the search goes
  // on to the far one.
  for (int x = 60; x <= 64; ++x) {
    for (int y = 60; y <= 64; ++y) grid->walkBlocked[x][y] = (x == 60 || x == 64 || y == 60 || y == 64) ? 1 : 0;
  }
  ForgetRouteRegion(*region);
  const RouteBox tiered[3] = {{{61, 61}, {63, 63}, 0}, {{200, 200}, {201, 201}, 1}, {{12, 10}, {12, 11}, 2}};
  int tieredNearest[3] = {-7, -7, -7};
  PlainSearch(*grid, {RouteCell{10, 10}}, *expected);
  for (int pass = 0; pass < 2; ++pass) {  // learning the region, then knowing it
    NearestInBoxes(*grid, RouteCell{10, 10}, tiered, 3, tieredNearest, *region, 0);
    EXPECT_EQ(tieredNearest[0], kUnreachable);
    EXPECT_EQ(tieredNearest[1], LeastOverBox(*expected, tiered[1]));
    EXPECT_GT(tieredNearest[1], 150);
    EXPECT_EQ(tieredNearest[2], 2);
  }
  EXPECT_TRUE(region->known);
}

// The remembered search against the plain search, question after question: each answer holds
// every distance the search promises (see NearestInBoxes) and no wrong one, whether it came from
// memory or not, for the same question again, a start one cell away on either axis, a box moved,
// a box of another tier, one more box, another distance to settle, and a grid changed since.
TEST(RouteGridTest, RememberedSearchAnswersEachQuestionAsTheSearchDoes) {
  auto grid = std::make_unique<RouteGrid>();
  auto expected = std::make_unique<PlainDistances>();
  auto region = std::make_unique<RouteRegion>();
  auto memory = std::make_unique<BoxSearchMemory>();
  for (auto& column : grid->walkBlocked) for (unsigned char& blocked : column) blocked = 0;
  ForgetRouteRegion(*region);
  const auto expectPromised = [&](RouteCell start, const std::vector<RouteBox>& boxes, int settleThrough) {
    const int* nearest = RememberedNearestInBoxes(*memory, *grid, start, boxes.data(), static_cast<int>(boxes.size()),
                                                  *region, settleThrough);
    PlainSearch(*grid, {start}, *expected);
    int firstTier = kRouteTiers;
    for (const RouteBox& box : boxes) {
      if (LeastOverBox(*expected, box) < kUnreachable) firstTier = std::min(firstTier, box.tier);
    }
    int nearestOfFirstTier = kUnreachable;
    for (const RouteBox& box : boxes) {
      if (box.tier == firstTier) nearestOfFirstTier = std::min(nearestOfFirstTier, LeastOverBox(*expected, box));
    }
    for (size_t index = 0; index < boxes.size(); ++index) {
      SCOPED_TRACE(testing::Message() << "box " << index);
      const int exact = LeastOverBox(*expected, boxes[index]);
      if (nearest[index] != kUnreachable) {
        EXPECT_EQ(nearest[index], exact);
      }
      if (exact <= settleThrough || (boxes[index].tier == firstTier && exact == nearestOfFirstTier)) {
        EXPECT_EQ(nearest[index], exact);
      }
    }
  };
  const RouteCell start{100, 100};
  // Near, of the last tier; far, of the first; farther still, of the middle one.
  const std::vector<RouteBox> boxes = {{{100, 103}, {101, 104}, 2}, {{140, 100}, {141, 101}, 0}, {{100, 160}, {101, 161}, 1}};
  struct Question {
    const char* what;
    RouteCell start;
    std::vector<RouteBox> boxes;
    int settleThrough;
  };
  std::vector<RouteBox> moved = boxes;
  moved[0].low.y = 102;
  std::vector<RouteBox> retiered = boxes;
  retiered[1].tier = 2;  // now the farthest is of the first tier in reach
  std::vector<RouteBox> more = boxes;
  more.push_back(RouteBox{{100, 96}, {100, 97}, 0});
  const Question questions[] = {
      {"first", start, boxes, 14},
      {"the same again", start, boxes, 14},
      {"a cell to the right", RouteCell{101, 100}, boxes, 14},
      {"a cell down", RouteCell{100, 101}, boxes, 14},
      {"back where it was", start, boxes, 14},
      {"a box of another tier", start, retiered, 14},
      {"the first again", start, boxes, 14},
      {"farther to settle", start, boxes, 60},
      {"the first once more", start, boxes, 14},
      {"a box moved", start, moved, 14},
      {"one more box", start, more, 14},
  };
  for (const Question& question : questions) {
    SCOPED_TRACE(question.what);
    expectPromised(question.start, question.boxes, question.settleThrough);
  }
  // A wall between her and the near box: forgotten with the grid, the question is searched again.
  for (int x = 95; x <= 110; ++x) grid->walkBlocked[x][102] = 1;
  ForgetBoxSearch(*memory);
  ForgetRouteRegion(*region);
  SCOPED_TRACE("after the grid changed");
  expectPromised(start, boxes, 14);
}

}  // namespace

namespace {

// A shot's line looked at sample by sample, every sample's cell in turn.
bool PlainLineOfFireClear(const RouteGrid& grid, double fromX, double fromY, double toX, double toY, int targetSlot) {
  const double length = std::hypot(toX - fromX, toY - fromY);
  const int samples = static_cast<int>(length / 8.0) + 1;
  for (int sample = 1; sample <= samples; ++sample) {
    const double share = static_cast<double>(sample) / samples;
    const RouteCell cell = CellOf(fromX + (toX - fromX) * share, fromY + (toY - fromY) * share);
    if (grid.shotBlocked[cell.x][cell.y] != 0) return false;
    const int object = grid.objectAt[cell.x][cell.y];
    if (object == targetSlot && targetSlot >= 0) return true;
    if (object >= 0 && object != targetSlot) return false;
  }
  return true;
}

TEST(RouteGridTest, LineOfFireIsThatOfEverySampleLookedAt) {
  std::mt19937 random(31);  // the test's own numbers, fixed
  auto grid = std::make_unique<RouteGrid>();
  std::uniform_int_distribution<int> percent(0, 999);
  std::uniform_real_distribution<double> near(-300.0, 300.0);
  std::uniform_real_distribution<double> anywhere(-100.0, kRouteGridCells * kRouteCellSize + 100.0);
  const double edge = kRouteGridCells * kRouteCellSize;
  int clear = 0, blocked = 0, hitTarget = 0;
  for (const int wallPermille : {0, 15, 60}) {
    for (int x = 0; x < kRouteGridCells; ++x) {
      for (int y = 0; y < kRouteGridCells; ++y) {
        grid->shotBlocked[x][y] = percent(random) < wallPermille ? 1 : 0;
        grid->objectAt[x][y] = percent(random) < wallPermille ? percent(random) % 4 : -1;
      }
    }
    for (int line = 0; line < 20000; ++line) {
      double fromX = anywhere(random), fromY = anywhere(random);
      if (line % 5 == 0) fromX = line % 2 == 0 ? -40.0 : edge + 40.0;  // from beyond an edge
      double toX = line % 3 == 0 ? fromX + near(random) : anywhere(random);
      double toY = line % 7 == 0 ? fromY : fromY + near(random);  // some along a row
      if (line % 11 == 0) {
        // On the cells' edges: samples that fall exactly on a border.
        fromX = std::floor(fromX / kRouteCellSize) * kRouteCellSize;
        fromY = std::floor(fromY / kRouteCellSize) * kRouteCellSize;
        toX = fromX + (line % 4) * 2 * kRouteCellSize;
        toY = fromY + (line % 3) * 2 * kRouteCellSize;
      }
      const int target = static_cast<int>(percent(random) % 5) - 1;      // -1: none
      const bool want = PlainLineOfFireClear(*grid, fromX, fromY, toX, toY, target);
      ASSERT_EQ(LineOfFireClear(*grid, fromX, fromY, toX, toY, target), want)
          << fromX << "," << fromY << " to " << toX << "," << toY << " target " << target;
      if (!want) {
        blocked += 1;
      } else if (target >= 0) {
        hitTarget += 1;
      } else {
        clear += 1;
      }
    }
  }
  EXPECT_GT(clear, 100);
  EXPECT_GT(blocked, 100);
  EXPECT_GT(hitTarget, 100);
}

}  // namespace

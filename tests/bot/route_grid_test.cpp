// The bot's walking distances against a plain breadth-first search written out here: eight ways,
// no cutting of corners, several start cells (blocked ones, repeated ones and ones off the grid
// among them), on grids from open to crowded.
#include "bot/route_grid.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

namespace {

bool Walkable(const RouteGrid& grid, int x, int y) { return CellInGrid(x, y) && grid.walkBlocked[x][y] == 0; }

void PlainSearch(const RouteGrid& grid, const std::vector<RouteCell>& starts, RouteDistances& out) {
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

TEST(RouteGridTest, DistancesAreThoseOfAPlainBreadthFirstSearch) {
  std::mt19937 random(2024);  // the test's own numbers, fixed
  auto grid = std::make_unique<RouteGrid>();
  auto expected = std::make_unique<RouteDistances>();
  auto found = std::make_unique<RouteDistances>();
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
    ComputeRouteDistances(*grid, starts.data(), static_cast<int>(starts.size()), *found);
    int reached = 0;
    for (int x = 0; x < kRouteGridCells; ++x) {
      for (int y = 0; y < kRouteGridCells; ++y) {
        ASSERT_EQ(found->cells[x][y], expected->cells[x][y]) << x << "," << y;
        if (expected->cells[x][y] < kUnreachable) reached += 1;
      }
    }
    EXPECT_GT(reached, 1);
  }
  // No start at all: nothing is reachable.
  ComputeRouteDistances(*grid, nullptr, 0, *found);
  EXPECT_EQ(found->cells[120][120], kUnreachable);
}

}  // namespace

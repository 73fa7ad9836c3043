#include "world/walls.h"

#include <gtest/gtest.h>

#include "world/box_overlap.h"
#include "world/map_file.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

class WallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ClearAllPools();
    for (auto& column : WallLayerA) for (int& cell : column) cell = 0;
    for (auto& column : WallLayerB) for (int& cell : column) cell = 0;
  }
  static int BlockCount() { return poolCounters[PoolKind::Wall].activeCount; }
};

struct CodeCase {
  int code;
  double width;  // 0 when the code makes no block
  double height;
};

TEST_F(WallsTest, EachCodeMakesItsBlockReachingRightAndDown) {
  const CodeCase cases[] = {
      {1, 32, 32}, {2, 32, 64}, {3, 64, 32}, {4, 64, 64}, {5, 64, 128}, {6, 128, 64}, {7, 128, 128},
      {11, 32, 32}, {12, 32, 64}, {13, 64, 32}, {14, 64, 64}, {15, 64, 128}, {16, 128, 64}, {17, 128, 128},
      {0, 0, 0}, {8, 0, 0}, {9, 0, 0}, {10, 0, 0}, {18, 0, 0}, {-1, 0, 0}, {1000, 0, 0},
  };
  for (const CodeCase& c : cases) {
    SCOPED_TRACE(c.code);
    ClearAllPools();
    AddWallBlock(96.0, 64.0, 2, c.code);
    if (c.width == 0) {
      EXPECT_EQ(BlockCount(), 0);
      continue;
    }
    ASSERT_EQ(BlockCount(), 1);
    EXPECT_EQ(walls.width[0], c.width);
    EXPECT_EQ(walls.height[0], c.height);
    EXPECT_EQ(walls.halfWidth[0], c.width / 2);
    EXPECT_EQ(walls.halfHeight[0], c.height / 2);
    EXPECT_EQ(walls.centerX[0], 96.0 + c.width / 2);
    EXPECT_EQ(walls.centerY[0], 64.0 + c.height / 2);
    EXPECT_EQ(walls.layer[0], 2);
  }
}

TEST_F(WallsTest, CodeFiveAtTenTwentyIsALayerOneBlockAroundItsCentre) {
  WallLayerA[10][20] = 5;
  BuildWalls();
  ASSERT_EQ(BlockCount(), 1);
  EXPECT_EQ(walls.centerX[0], 352.0);
  EXPECT_EQ(walls.centerY[0], 704.0);
  EXPECT_EQ(walls.width[0], 64.0);
  EXPECT_EQ(walls.height[0], 128.0);
  EXPECT_EQ(walls.layer[0], 1);
  EXPECT_EQ(poolCounters[PoolKind::Wall].highestUsed, 0);
}

TEST_F(WallsTest, SlotsFollowRowsThenColumnsThenLayers) {
  WallLayerB[0][1] = 1;   // second row
  WallLayerA[5][0] = 3;   // first row, right
  WallLayerB[2][0] = 2;   // first row, left, both layers
  WallLayerA[2][0] = 4;
  WallLayerA[239][239] = 1;  // the extra cell is built too when something is there
  BuildWalls();
  ASSERT_EQ(BlockCount(), 5);
  const double expectedLeft[] = {64, 64, 160, 0, 7648};
  const int expectedLayer[] = {1, 2, 1, 2, 1};
  for (int slot = 0; slot < 5; ++slot) {
    EXPECT_EQ(walls.centerX[slot] - walls.halfWidth[slot], expectedLeft[slot]) << slot;
    EXPECT_EQ(walls.layer[slot], expectedLayer[slot]) << slot;
  }
  EXPECT_EQ(poolCounters[PoolKind::Wall].highestUsed, 4);
}

TEST_F(WallsTest, BlocksBeyondAThousandAreDropped) {
  for (int x = 0; x < 239; ++x) {
    for (int y = 0; y < 5; ++y) WallLayerA[x][y] = 1;
  }
  BuildWalls();  // 1195 codes
  EXPECT_EQ(BlockCount(), 1000);
  EXPECT_EQ(poolCounters[PoolKind::Wall].highestUsed, 999);
  EXPECT_EQ(walls.centerY[999], 32.0 * 4 + 16.0);  // the thousandth: row 4, column 43
  EXPECT_EQ(walls.centerX[999], 32.0 * 43 + 16.0);
}

TEST_F(WallsTest, TouchingEdgesDoNotOverlap) {
  AddWallBlock(0.0, 0.0, 1, 1);  // 0..32 x 0..32
  EXPECT_FALSE(OverlapsWallBlock(0, 36.0, 16.0, 4.0, 4.0));
  EXPECT_TRUE(OverlapsWallBlock(0, 35.9, 16.0, 4.0, 4.0));
  EXPECT_FALSE(OverlapsWallBlock(0, 16.0, -4.0, 4.0, 4.0));
  EXPECT_FALSE(OverlapsWallBlock(0, 36.0, 36.0, 4.0, 4.0));  // corner to corner
  EXPECT_TRUE(OverlapsWallBlock(0, 16.0, 16.0, 1.0, 1.0));
}

TEST_F(WallsTest, TheBlocksVisitedNearABoxIncludeEveryOneThatTouchesIt) {
  // Blocks in the open, at the map's corners, half beyond its edges and wholly outside it; boxes
  // swept over them in steps that land exactly on block edges and tile edges, and in between.
  const double corners[][2] = {{96, 64},    {7648, 7648}, {7600, 0},   {0, 7600},  {-48, 300},
                               {7660, 900}, {-200, -200}, {9000, 50},  {320, 320}, {352, 320}};
  const int codes[] = {1, 7, 3, 5, 2, 16, 4, 1, 6, 11};
  for (int index = 0; index < 10; ++index) AddWallBlock(corners[index][0], corners[index][1], 1 + index % 2, codes[index]);
  ASSERT_EQ(BlockCount(), 10);
  int touching = 0;
  for (double x = -260.0; x <= 9200.0; x += 15.75) {
    for (const double y : {-230.0, -20.0, 0.0, 40.0, 63.5, 64.0, 96.0, 300.0, 330.0, 352.0, 900.0, 7600.0, 7680.0}) {
      for (const double half : {0.5, 4.0, 16.0, 40.0}) {  // 16: a box exactly one tile wide
        std::vector<int> listed;
        ForEachWallNear(x - half, y - half, x + half, y + half, [&](int slot) {
          listed.push_back(slot);
          return true;
        });
        ASSERT_TRUE(std::is_sorted(listed.begin(), listed.end()) &&
                    std::adjacent_find(listed.begin(), listed.end()) == listed.end())
            << "ascending, each once, at " << x << "," << y;
        for (int slot = 0; slot < 10; ++slot) {
          if (!BoxesTouch(x, y, half, half, walls.centerX[slot], walls.centerY[slot], walls.halfWidth[slot],
                          walls.halfHeight[slot])) {
            continue;
          }
          touching += 1;
          ASSERT_NE(std::find(listed.begin(), listed.end(), slot), listed.end())
              << "block " << slot << " touches the box at " << x << "," << y << " half " << half;
        }
      }
    }
  }
  EXPECT_GT(touching, 100);
}

// What the wall tests must answer: a box test against every live block of the layer (0: any).
bool TouchesByEveryBlock(int layer, double x, double y, double halfWidth, double halfHeight) {
  for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed; ++slot) {
    if (WallActive()[slot] == 1 && (layer == 0 || walls.layer[slot] == layer) &&
        OverlapsWallBlock(slot, x, y, halfWidth, halfHeight)) {
      return true;
    }
  }
  return false;
}

// Boxes of a bullet's, a trooper's and a heroine's size swept over the blocks, with edges that land
// on tile edges, a hair to either side of them, and in between.
void ExpectWallTestsAgreeWithEveryBlock() {
  const double hair = 1e-7;
  int touching = 0;
  int clear = 0;
  for (double x = -40.0; x <= 7720.0; x += 7.75) {
    for (const double y : {-8.0, 4.0, 16.0, 31.0, 40.0, 63.5, 64.0, 64.0 + hair, 64.0 - hair, 100.0, 127.99, 331.0,
                           7640.0, 7676.0}) {
      for (const double halfWidth : {0.0, 4.0, 8.0 + hair, 12.0, 16.0, 24.0 - hair}) {
        const double halfHeight = halfWidth == 12.0 ? 20.0 : halfWidth;
        for (const int layer : {0, 1, 2}) {
          const bool expected = TouchesByEveryBlock(layer, x, y, halfWidth, halfHeight);
          const bool answered =
              layer == 0 ? TouchesAnyWall(x, y, halfWidth, halfHeight) : TouchesWallOfLayer(layer, x, y, halfWidth, halfHeight);
          ASSERT_EQ(answered, expected) << "layer " << layer << " box at " << x << "," << y << " half " << halfWidth
                                        << " x " << halfHeight;
          (expected ? touching : clear) += 1;
        }
      }
    }
  }
  EXPECT_GT(touching, 1000);
  EXPECT_GT(clear, 1000);
}

TEST_F(WallsTest, WallTestsAgreeWithABoxTestAgainstEveryBlock) {
  // A stage's blocks, on tile edges: open ground, blocks side by side and on top of each other,
  // both layers in one tile, and blocks at and beyond the map's edges.
  const int codes[][4] = {
      // x  y  layer-1 code  layer-2 code
      {2, 1, 1, 0},  {3, 1, 3, 0},  {6, 0, 0, 7},  {6, 2, 4, 2},  {10, 10, 5, 0}, {0, 0, 0, 2},
      {238, 238, 7, 0}, {239, 0, 3, 0}, {120, 1, 0, 6}, {121, 2, 16, 14},
  };
  for (const auto& cell : codes) {
    WallLayerA[cell[0]][cell[1]] = cell[2];
    WallLayerB[cell[0]][cell[1]] = cell[3];
  }
  BuildWalls();
  ASSERT_GT(BlockCount(), 10);
  ExpectWallTestsAgreeWithEveryBlock();

  // One block off the tile edges: every answer still agrees.
  AddWallBlock(400.5, 40.25, 2, 3);
  ExpectWallTestsAgreeWithEveryBlock();
}

TEST_F(WallsTest, ABoxFlyingAcrossBlocksGetsTheAnswersOfABoxTestAgainstEveryBlock) {
  // Blocks of both layers in the open, along the map's edges and beyond them; boxes of a bullet's
  // and a shot's size fly across them, through the corners and out of the map, and a block is
  // added in the path of some while they fly: every answer on the way is the box test's.
  const int codes[][4] = {
      // x  y  layer-1 code  layer-2 code
      {10, 10, 7, 0}, {16, 9, 0, 4}, {20, 14, 1, 1}, {0, 5, 2, 0}, {5, 0, 3, 0}, {239, 12, 1, 0}, {12, 239, 0, 3},
  };
  for (const auto& cell : codes) {
    WallLayerA[cell[0]][cell[1]] = cell[2];
    WallLayerB[cell[0]][cell[1]] = cell[3];
  }
  BuildWalls();
  AddWallBlock(-200.0, 300.0, 1, 4);   // wholly beyond the left edge
  AddWallBlock(1000.5, 463.0, 1, 1);  // off the tile edges: its right edge is inside a tile
  struct Flight {
    double x;
    double y;
    double stepX;
    double stepY;
    double half;
  };
  const Flight flights[] = {
      {20.0, 20.0, 3.0, 2.5, 4.0},       {600.0, 200.0, -2.75, 1.5, 4.0},  {100.0, 600.0, 0.0, -3.0, 8.0},
      {7600.0, 420.0, 2.0, 0.25, 4.0},   {450.0, 7600.0, 0.5, 2.0, 15.0},  {300.0, 300.0, -4.0, -0.5, 2.0},
      {700.0, 330.0, 0.0, 0.0, 4.0},     {140.0, 180.0, 1.0, 1.0, 15.5},   {-60.0, 330.0, 1.25, 0.0, 4.0},
      {860.0, 460.0, -3.0, 0.0, 4.0},    {656.0, 760.0, 0.0, -3.0, 4.0},   {500.0, 470.0, 3.0, 0.0, 4.0},
      {1200.0, 470.0, -3.0, 0.0, 4.0},   {1010.0, 700.0, 0.0, -3.0, 4.0},
  };
  int touchingFrames = 0;
  for (const Flight& flight : flights) {
    int clearFrames = 0;
    double x = flight.x;
    double y = flight.y;
    for (int frame = 0; frame < 400; ++frame) {
      if (frame == 200) AddWallBlock(std::floor((x + 40.0 * flight.stepX) / 32.0) * 32.0, std::floor(y / 32.0) * 32.0, 1, 1);
      for (const int layer : {1, 2}) {
        const bool expected = TouchesByEveryBlock(layer, x, y, flight.half, flight.half);
        ASSERT_EQ(TouchesWallOfLayer(layer, x, y, flight.half, flight.half), expected)
            << "layer " << layer << " frame " << frame << " at " << x << "," << y;
        if (layer == 1) (expected ? touchingFrames : clearFrames) += 1;
      }
      x += flight.stepX;
      y += flight.stepY;
    }
    EXPECT_GT(clearFrames, 0) << "the flight from " << flight.x << "," << flight.y << " never flew through open ground";
  }
  EXPECT_GT(touchingFrames, 0);
}

}  // namespace

// The grid that finds nearby slots: whatever boxes it holds and is asked about, the slots it lists
// must include every box that touches the query box, ascending and each once, so that a loop over
// them acts as a loop over the whole pool would.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "world/box_overlap.h"
#include "world/slot_grid.h"

namespace {

struct Box {
  double x, y, halfWidth, halfHeight;
};

void Place(SlotGrid& grid, int slot, const Box& box) {
  PlaceInSlotGrid(grid, slot, box.x - box.halfWidth, box.y - box.halfHeight, box.x + box.halfWidth,
                  box.y + box.halfHeight);
}

// The slots whose boxes touch the query, found by the grid and by trying every box.
void ExpectSameTouches(const SlotGrid& grid, const std::vector<Box>& boxes, const std::vector<bool>& present,
                       const Box& query) {
  std::vector<int> listed(kGridSlots);
  const int count = SlotsNearBox(grid, query.x - query.halfWidth - 1.0, query.y - query.halfHeight - 1.0,
                                 query.x + query.halfWidth + 1.0, query.y + query.halfHeight + 1.0, listed.data());
  listed.resize(count);
  for (int index = 1; index < count; ++index) ASSERT_LT(listed[index - 1], listed[index]) << "ascending, once each";
  std::vector<int> touchingByGrid;
  for (int slot : listed) {
    if (present[slot] && BoxesTouch(query.x, query.y, query.halfWidth, query.halfHeight, boxes[slot].x, boxes[slot].y,
                                    boxes[slot].halfWidth, boxes[slot].halfHeight)) {
      touchingByGrid.push_back(slot);
    }
  }
  std::vector<int> touching;
  for (int slot = 0; slot < static_cast<int>(boxes.size()); ++slot) {
    if (present[slot] && BoxesTouch(query.x, query.y, query.halfWidth, query.halfHeight, boxes[slot].x, boxes[slot].y,
                                    boxes[slot].halfWidth, boxes[slot].halfHeight)) {
      touching.push_back(slot);
    }
  }
  ASSERT_EQ(touchingByGrid, touching) << "query at " << query.x << ", " << query.y;
}

TEST(SlotGridTest, ListsEveryTouchingBoxInSlotOrderWhileBoxesMoveAndLeave) {
  auto grid = std::make_unique<SlotGrid>();
  ClearSlotGrid(*grid);
  std::mt19937 random(7);
  // Positions reach past the map on every side; sizes from a trooper's to a hive's.
  std::uniform_real_distribution<double> position(-200.0, 8000.0);
  std::uniform_real_distribution<double> near(-40.0, 40.0);
  std::uniform_real_distribution<double> half(0.5, 64.0);
  std::vector<Box> boxes(kGridSlots);
  std::vector<bool> present(kGridSlots, false);
  // Crowd most of them into one corner of the map so that cells hold many slots.
  for (int slot = 0; slot < kGridSlots; ++slot) {
    const bool crowded = slot % 4 != 0;
    boxes[slot] = {crowded ? 3000.0 + 10.0 * near(random) : position(random),
                   crowded ? 3000.0 + 10.0 * near(random) : position(random), half(random) / 4.0, half(random) / 4.0};
    if (slot % 9 == 0) boxes[slot].halfWidth = 64.0;
    present[slot] = true;
    Place(*grid, slot, boxes[slot]);
  }
  for (int round = 0; round < 200; ++round) {
    // Some boxes step, some leave, some come back elsewhere.
    for (int change = 0; change < 50; ++change) {
      const int slot = static_cast<int>(random() % kGridSlots);
      if (random() % 5 == 0) {
        present[slot] = false;
        RemoveFromSlotGrid(*grid, slot);
        continue;
      }
      boxes[slot].x += near(random);
      boxes[slot].y += near(random);
      present[slot] = true;
      Place(*grid, slot, boxes[slot]);
    }
    for (int query = 0; query < 20; ++query) {
      const Box box = {query % 2 == 0 ? position(random) : 3000.0 + 10.0 * near(random),
                       query % 2 == 0 ? position(random) : 3000.0 + 10.0 * near(random), half(random) / 8.0,
                       half(random) / 8.0};
      ExpectSameTouches(*grid, boxes, present, box);
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

TEST(SlotGridTest, BoxesMeetingAtACellBorderAreFoundFromEitherSide) {
  auto grid = std::make_unique<SlotGrid>();
  ClearSlotGrid(*grid);
  const double border = 2.0 * kGridCellSize;
  // Left of the border, reaching just across it; and one ending exactly on it.
  const std::vector<Box> boxes = {{border - 8.0, 100.0, 8.5, 8.0}, {border - 8.0, 300.0, 8.0, 8.0}};
  const std::vector<bool> present = {true, true};
  Place(*grid, 0, boxes[0]);
  Place(*grid, 1, boxes[1]);
  ExpectSameTouches(*grid, boxes, present, {border + 8.0, 100.0, 8.0, 8.0});  // touches box 0
  ExpectSameTouches(*grid, boxes, present, {border + 8.0, 300.0, 8.0, 8.0});  // edges meet: no touch
  ExpectSameTouches(*grid, boxes, present, {border + 7.5, 300.0, 8.0, 8.0});  // half a pixel in
}

// A slot freed in its pool stays in its cells until the owner enters the pool again; a query that
// is given the pool's flags must leave it out and keep the others in order.
TEST(SlotGridTest, SlotsFreedInThePoolAreLeftOutOfAQueryGivenItsFlags) {
  auto grid = std::make_unique<SlotGrid>();
  std::vector<int> active(kGridSlots, 0);
  const int entered[] = {3, 64, 65, 130, 700, 999};
  for (int slot : entered) {
    Place(*grid, slot, {500.0, 500.0, 8.0, 8.0});
    active[slot] = 1;
  }
  active[64] = 0;   // freed
  active[999] = 2;  // not a live flag either
  std::vector<int> listed(kGridSlots);
  const int count = SlotsNearBox(*grid, 490.0, 490.0, 510.0, 510.0, listed.data(), active.data());
  EXPECT_EQ(std::vector<int>(listed.begin(), listed.begin() + count), (std::vector<int>{3, 65, 130, 700}));
  EXPECT_EQ(SlotsNearBox(*grid, 490.0, 490.0, 510.0, 510.0, listed.data()), 6) << "without flags every slot";
}

// The walls' grid is cleared and filled again at every stage start: no slot of before may remain
// listed anywhere, including boxes that reached the map's border cells or spread over many cells.
TEST(SlotGridTest, ClearingEmptiesEveryCellASlotWasEverEnteredIn) {
  auto grid = std::make_unique<SlotGrid>();
  const double mapEnd = kGridColumns * kGridCellSize;
  const std::vector<Box> boxes = {{100.0, 100.0, 8.0, 8.0},        {-50.0, -50.0, 16.0, 16.0},
                                  {mapEnd + 40.0, 900.0, 8.0, 8.0}, {1000.0, 1000.0, 300.0, 200.0},
                                  {3000.0, 64.0, 1.0, 64.0}};
  for (int round = 0; round < 2; ++round) {
    for (int slot = 0; slot < static_cast<int>(boxes.size()); ++slot) Place(*grid, slot * 199, boxes[slot]);
    Place(*grid, 0, {5000.0, 5000.0, 8.0, 8.0});  // moved: its first cells left already
    ClearSlotGrid(*grid);
    std::vector<int> listed(kGridSlots);
    EXPECT_EQ(SlotsNearBox(*grid, -1.0e9, -1.0e9, 1.0e9, 1.0e9, listed.data()), 0) << "round " << round;
    for (int index = 0; index < kGridColumns * kGridColumns; ++index) {
      ASSERT_EQ(grid->usedWords[index], 0) << "cell " << index;
      for (int word = 0; word < kGridSlotWords; ++word) ASSERT_EQ(grid->cells[index][word], 0u) << "cell " << index;
    }
  }
}

}  // namespace

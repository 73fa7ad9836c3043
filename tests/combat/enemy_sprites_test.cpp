// Which frame of its sheet a trooper shows.
#include <gtest/gtest.h>

#include "combat/world_sprites.h"

namespace {

// Facings from 45 to 134 show the base slot, 135 to 224 show base + 5, and 225 to 314 show base +
// 10. The sector from 315 round through 44 wraps past 0 and shows base + 5 mirrored.
TEST(TrooperFrame, TheFacingSectorPicksTheRowAndFacingRightMirrorsTheLeftRow) {
  struct Case {
    int facing;
    int imageSlot;
    int mirrored;
  };
  const Case cases[] = {
      {0, 2046, 1},   {44, 2046, 1},  {45, 2041, 0},  {134, 2041, 0}, {135, 2046, 0},
      {224, 2046, 0}, {225, 2051, 0}, {314, 2051, 0}, {315, 2046, 1}, {359, 2046, 1},
  };
  for (const Case& c : cases) {
    const TrooperFrame frame = TrooperFrameFor(2041, c.facing, 0);
    EXPECT_EQ(frame.imageSlot, c.imageSlot) << "facing " << c.facing;
    EXPECT_EQ(frame.mirrored, c.mirrored) << "facing " << c.facing;
  }
}

TEST(TrooperFrame, EachWalkingImageLastsTenCounts) {
  struct Case {
    int animCounter;
    int imageSlot;
  };
  const Case cases[] = {{0, 2041}, {9, 2041}, {10, 2042}, {19, 2042}, {29, 2043}, {30, 2044}, {39, 2044},
                        {40, 2041}, {145, 2043}};
  // The slot is the base plus (counter / 10) % 4. A counter of 145 gives 14 % 4 = 2, so the slot
  // is 2043.
  for (const Case& c : cases) EXPECT_EQ(TrooperFrameFor(2041, 90, c.animCounter).imageSlot, c.imageSlot) << c.animCounter;
}

TEST(TrooperFrame, AFacingOutsideTheCircleDrawsNothing) {
  // Facings below 0 or above 359 give slot 0, even where their value modulo 360 would fall inside
  // a sector.
  for (const int facing : {-1, -90, 405, 1000}) EXPECT_EQ(TrooperFrameFor(2041, facing, 0).imageSlot, 0) << facing;
}

}  // namespace

// Which frame of her sheet the heroine shows.
#include <gtest/gtest.h>

#include "combat/world_sprites.h"

namespace {

TEST(HeroineFrame, FacingPicksTheRowAndTheRightFacingRowsAreMirrored) {
  struct Case {
    int facing;
    int walkCounter;
    int imageSlot;
    int mirrored;
  };
  // The expected slots fit rows five apart starting at base plus 1, with walkCounter / 8 as the
  // frame: facing 135 at counter 16 gives 6100 + 6 + 2 = 6108.
  const Case cases[] = {
      {0, 0, 6111, 1},   {45, 8, 6107, 1},  {90, 31, 6104, 0}, {135, 16, 6108, 0},
      {180, 0, 6111, 0}, {225, 7, 6116, 0}, {270, 24, 6124, 0}, {315, 15, 6117, 1},
  };
  for (const Case& test : cases) {
    const HeroineFrame frame = HeroineFrameFor(6100, test.facing, test.walkCounter);
    EXPECT_EQ(frame.imageSlot, test.imageSlot) << "facing " << test.facing;
    EXPECT_EQ(frame.mirrored, test.mirrored) << "facing " << test.facing;
  }
}

TEST(HeroineFrame, AFacingOutsideTheEightDrawsNothing) {
  // Neither 360 nor -45 is folded back into 0..315.
  for (const int facing : {30, 360, -45, 1}) EXPECT_EQ(HeroineFrameFor(6000, facing, 0).imageSlot, 0) << facing;
}

}  // namespace

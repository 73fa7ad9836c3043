// The pacing rule over the refresh rates displays report: vsync with one present per 60 Hz step
// where the rate is a whole multiple of 60 Hz within 1 %, else the 60 Hz timer and one present.
#include "platform/frame_pacing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(FramePacingTest, VsyncOnlyOnWholeMultiplesOfSixtyHertz) {
  struct Row {
    double refreshRate;
    bool useVsync;
    int presentsPerFrame;
  };
  constexpr Row kRows[] = {
      // Hz     vsync  presents
      {0.0,     false, 1},  // unknown
      {-60.0,   false, 1},
      {24.0,    false, 1},
      {30.0,    false, 1},  // half of 60 is no multiple
      {50.0,    false, 1},
      {59.0,    false, 1},  // 1.7 % off
      {59.94,   true,  1},
      {60.0,    true,  1},
      {60.5,    true,  1},
      {62.0,    false, 1},
      {75.0,    false, 1},
      {90.0,    false, 1},
      {100.0,   false, 1},
      {119.88,  true,  2},
      {120.0,   true,  2},
      {144.0,   false, 1},
      {165.0,   false, 1},
      {180.0,   true,  3},
      {239.76,  true,  4},
      {240.0,   true,  4},
      {360.0,   true,  6},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(testing::Message() << row.refreshRate << " Hz");
    const FramePacing pacing = PacingForRefreshRate(row.refreshRate);
    EXPECT_EQ(pacing.useVsync, row.useVsync);
    EXPECT_EQ(pacing.presentsPerFrame, row.presentsPerFrame);
  }
  EXPECT_FALSE(PacingForRefreshRate(std::nan("")).useVsync);
}

}  // namespace

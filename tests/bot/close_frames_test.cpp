// The sets of frames in which a bullet may come close: against the first and last frame worked
// out with floor and ceil as the bot once did, at the ends of the look-ahead, at whole-frame
// ends, for bullets standing still, and for sums that are not numbers; and against the frames
// themselves, each looked at.
#include "bot/close_frames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <utility>

namespace {

// The frames as first and last, with floor and ceil: how the bot worked them out before.
FrameSet CloseFramesByFloorAndCeil(double offset, double drift) {
  int first = 1;
  int last = kDodgeLookAhead;
  if (std::fabs(drift) < 1e-9) {
    if (!(std::fabs(offset) < kBulletMargin)) last = first - 1;
    return FramesFromTo(first, last);
  }
  double from = (-kBulletMargin - offset) / drift;
  double to = (kBulletMargin - offset) / drift;
  if (from > to) std::swap(from, to);
  if (!(from <= to)) return FramesFromTo(first, last);
  if (from > last || to < first) return 0;
  if (from > first) first = static_cast<int>(std::floor(from));
  if (to < last) last = static_cast<int>(std::ceil(to));
  return FramesFromTo(first, last);
}

TEST(CloseFramesTest, SetsHoldTheirFramesAndGiveBackTheirEnds) {
  struct Case {
    int first, last;
    FrameSet frames;
  };
  const Case cases[] = {
      {1, 1, 0x2u},
      {1, kDodgeLookAhead, 0x1FFFFFEu},
      {5, 9, 0x3E0u},
      {kDodgeLookAhead, kDodgeLookAhead, 0x1000000u},
      {3, 2, 0u},
      {kDodgeLookAhead, 1, 0u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.first << ".." << c.last);
    EXPECT_EQ(FramesFromTo(c.first, c.last), c.frames);
    if (c.frames != 0) {
      EXPECT_EQ(FirstFrame(c.frames), c.first);
      EXPECT_EQ(LastFrame(c.frames), c.last);
    }
  }
  // Both close: the frames of both, whose ends are the later first and the earlier last.
  EXPECT_EQ(FramesFromTo(3, 10) & FramesFromTo(7, 20), FramesFromTo(7, 10));
  EXPECT_EQ(FramesFromTo(3, 6) & FramesFromTo(7, 20), 0u);
}

TEST(CloseFramesTest, SameFramesAsFloorAndCeilAtTheEdges) {
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  const double margin = kBulletMargin;
  struct Case {
    double offset, drift;
  };
  const Case cases[] = {
      // Standing still, or nearly: close all the time or never.
      {0.0, 0.0}, {margin, 0.0}, {-margin, 0.0}, {std::nextafter(margin, 0.0), 0.0}, {30.0, 1e-10},
      {3.0, -1e-10}, {3.0, 1e-9}, {3.0, std::nextafter(1e-9, 0.0)}, {-3.0, -1e-9},
      // Coming close at a whole frame, or a hair before or after it.
      {-margin - 3.0 * 2.0, 2.0}, {margin + 5.0 * 4.0, -4.0}, {-margin - 24.0, 1.0}, {-margin - 24.0 * 3.0, 3.0},
      {std::nextafter(-margin - 24.0, 0.0), 1.0}, {std::nextafter(-margin - 24.0, -100.0), 1.0},
      {margin - 1.0, 1.0}, {margin - 1.0, std::nextafter(1.0, 2.0)}, {-margin - 1.0, 1.0}, {margin, -0.5},
      // Passing by early, late, or never within the frames.
      {100.0, -1.0}, {100.0, -10.0}, {-500.0, 3.0}, {500.0, 3.0}, {-margin, 22.0}, {0.0, 50.0},
      // Sums that are not numbers, or not finite.
      {kNaN, 1.0}, {1.0, kNaN}, {kNaN, 0.0}, {kInfinity, 1.0}, {-kInfinity, 1.0}, {kInfinity, kInfinity},
      {1.0, kInfinity}, {1.0, -kInfinity},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "offset " << c.offset << " drift " << c.drift);
    EXPECT_EQ(CloseFrames(c.offset, c.drift), CloseFramesByFloorAndCeil(c.offset, c.drift));
  }
  std::mt19937 random(77);  // the test's own numbers, fixed
  std::uniform_real_distribution<double> offset(-400.0, 400.0);
  std::uniform_real_distribution<double> drift(-30.0, 30.0);
  std::uniform_int_distribution<int> frame(-3, kDodgeLookAhead + 3);
  for (int round = 0; round < 200000; ++round) {
    double along = offset(random);
    const double step = drift(random);
    // Every other bullet reaches the margin at a whole frame, as near as the sum allows.
    if (round % 2 == 1) along = (round % 4 == 1 ? -margin : margin) - step * frame(random);
    ASSERT_EQ(CloseFrames(along, step), CloseFramesByFloorAndCeil(along, step)) << along << " " << step;
  }
}

TEST(CloseFramesTest, EveryFrameWithinTheMarginIsInTheSet) {
  std::mt19937 random(1234);  // the test's own numbers, fixed
  std::uniform_real_distribution<double> offset(-300.0, 300.0);
  std::uniform_real_distribution<double> drift(-25.0, 25.0);
  int closeSome = 0;
  int closeNone = 0;
  for (int round = 0; round < 100000; ++round) {
    const double along = offset(random);
    const double step = round % 10 == 0 ? 0.0 : drift(random);
    const FrameSet frames = CloseFrames(along, step);
    ASSERT_EQ(frames & ~kEveryFrame, 0u) << "only frames 1 to " << kDodgeLookAhead;
    bool anyClose = false;
    for (int frame = 1; frame <= kDodgeLookAhead; ++frame) {
      const bool close = std::fabs(along + step * frame) < kBulletMargin;
      anyClose = anyClose || close;
      if (close) {
        ASSERT_NE(frames & (FrameSet{1} << frame), 0u) << along << " " << step << " frame " << frame;
      }
      // Two frames or more from any frame within the margin (a frame's length beyond the
      // rounding outward), a frame is left out.
      const bool nearClose = std::fabs(along + step * (frame - 1)) < kBulletMargin ||
                             std::fabs(along + step * (frame + 1)) < kBulletMargin;
      if (!close && !nearClose && std::fabs(step) > 1e-9) {
        const double before = along + step * (frame - 1);
        const double after = along + step * (frame + 1);
        // Unless the bullet passes right through the margin between two frames.
        if ((before < -kBulletMargin && after > kBulletMargin) || (before > kBulletMargin && after < -kBulletMargin)) continue;
        ASSERT_EQ(frames & (FrameSet{1} << frame), 0u) << along << " " << step << " frame " << frame;
      }
    }
    (anyClose ? closeSome : closeNone) += 1;
  }
  // Both kinds of bullet were met.
  EXPECT_GT(closeSome, 1000);
  EXPECT_GT(closeNone, 1000);
}

}  // namespace

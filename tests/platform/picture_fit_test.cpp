// Where the picture goes on screens and in windows of every common size, sharp and fill.
#include <gtest/gtest.h>

#include "platform/picture_fit.h"

namespace {

TEST(PictureFitTest, SharpUsesWholeMultiplesAndFillTheLargest4By3PictureCentred) {
  struct Case {
    int width;
    int height;
    int scaling;  // 0 sharp, 1 fill
    PictureArea expected;
  };
  const Case cases[] = {
      {640, 480, 0, {0, 0, 640, 480, false}},
      {640, 480, 1, {0, 0, 640, 480, false}},
      // The laptop screens the sharp picture leaves at 1x: fill takes the whole height.
      {1280, 800, 0, {320, 160, 640, 480, false}},
      {1280, 800, 1, {107, 0, 1066, 800, true}},
      {1366, 768, 0, {363, 144, 640, 480, false}},
      {1366, 768, 1, {171, 0, 1024, 768, true}},
      {1920, 1080, 0, {320, 60, 1280, 960, false}},
      {1920, 1080, 1, {240, 0, 1440, 1080, true}},
      // A whole multiple is the same either way, and stays crisp.
      {1280, 960, 1, {0, 0, 1280, 960, false}},
      {2560, 1440, 0, {320, 0, 1920, 1440, false}},
      {2560, 1440, 1, {320, 0, 1920, 1440, false}},
      // A tall window: the width sets the size.
      {800, 1200, 1, {0, 300, 800, 600, true}},
      // Smaller than the picture: shrunk, keeping its shape, whichever the choice.
      {320, 240, 0, {0, 0, 320, 240, true}},
      {400, 400, 0, {0, 50, 400, 300, true}},
      {0, 0, 1, {0, 0, 0, 0, false}},
  };
  for (const Case& screen : cases) {
    const PictureArea area = FitPicture(screen.width, screen.height, screen.scaling);
    SCOPED_TRACE(std::to_string(screen.width) + "x" + std::to_string(screen.height) +
                 (screen.scaling == 1 ? " fill" : " sharp"));
    EXPECT_EQ(area.x, screen.expected.x);
    EXPECT_EQ(area.y, screen.expected.y);
    EXPECT_EQ(area.width, screen.expected.width);
    EXPECT_EQ(area.height, screen.expected.height);
    EXPECT_EQ(area.smooth, screen.expected.smooth);
    EXPECT_LE(area.x + area.width, screen.width);
    EXPECT_LE(area.y + area.height, screen.height);
  }
}

}  // namespace

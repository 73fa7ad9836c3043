// Blended copies leave out the transparent edges of their images. That must change no pixel: every
// blend, strength, key setting and position, on a busy background, drawn both ways and compared.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/headless_platform.h"
#include "support/test_pictures.h"

namespace {

constexpr std::uint32_t kKey = 0x00FF00;
constexpr int kTargetSize = 64;

class TrimmedDrawingTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    SetImageSampling(ImageSampling::Nearest);
    SetColorKey(0, 255, 0);
    target = CreateRenderTarget(kTargetSize, kTargetSize, 0);
    ASSERT_GT(target, 0);
    // Every pixel of the background differs, with channels near 0 and near 255 so that additive
    // and blended draws both clip.
    background = LoadTestPicture("background", kTargetSize, kTargetSize, [](int x, int y) {
      return static_cast<std::uint32_t>(((x * 37 + y * 11) & 0xFF) << 16 | ((x * 5 + y * 53) & 0xFF) << 8 |
                                        ((x * y * 3 + 200) & 0xFF));
    });
    // Transparent margins of 2 (left), 3 (top), 1 (right) and none below, holes inside.
    sprite = LoadTestPicture("sprite", 13, 11, [](int x, int y) -> std::uint32_t {
      if (x < 2 || y < 3 || x > 11) return kKey;
      if ((x + y) % 5 == 0) return kKey;
      return static_cast<std::uint32_t>((x * 20 + 10) << 16 | (y * 23) << 8 | (250 - x * y));
    });
    empty = LoadTestPicture("empty", 5, 5, [](int, int) { return kKey; });
    // A sheet cut in two before it is first drawn: a dot in the left cut, nothing in the right one.
    const int sheet = LoadTestPicture("sheet", 16, 8, [](int x, int y) { return x == 3 && y == 5 ? 0xC08040u : kKey; });
    leftCut = CutSubImage(0, 0, 8, 8, sheet);
    rightCut = CutSubImage(8, 0, 8, 8, sheet);
    ASSERT_GT(leftCut, 0);
    ASSERT_GT(rightCut, 0);
  }

  std::vector<std::uint32_t> Pixels() {
    std::vector<std::uint32_t> pixels(kTargetSize * kTargetSize);
    EXPECT_EQ(SDL_RenderReadPixels(PlatformRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   kTargetSize * 4),
              0);
    return pixels;
  }

  template <typename Draw>
  std::vector<std::uint32_t> DrawOnBackground(bool trimmed, const Draw& draw) {
    SetTransparentEdgeTrimming(trimmed);
    EXPECT_EQ(SelectRenderTarget(target), 0);
    SetBlendMode(0, 255);
    DrawImage(0, 0, background, 0);
    draw();
    SetBlendMode(0, 255);
    SetTransparentEdgeTrimming(true);
    return Pixels();
  }

  int target = 0;
  int background = 0;
  int sprite = 0;
  int empty = 0;
  int leftCut = 0;
  int rightCut = 0;
};

TEST_F(TrimmedDrawingTest, EveryBlendAndPositionGivesThePicturesOfWholeImages) {
  struct Position {
    int x;
    int y;
  };
  const Position positions[] = {{10, 12}, {-4, -6}, {57, 55}, {-12, 30}};
  const int images[] = {sprite, empty, leftCut, rightCut};
  int compared = 0;
  for (const int mode : {0, 1, 2}) {
    for (const int strength : {255, 128, 256, 40}) {
      for (const int transparent : {0, 1}) {
        for (const Position& at : positions) {
          for (const int image : images) {
            SCOPED_TRACE("mode " + std::to_string(mode) + " strength " + std::to_string(strength) + " transparent " +
                         std::to_string(transparent) + " at " + std::to_string(at.x) + "," + std::to_string(at.y) +
                         " image " + std::to_string(image));
            const auto draw = [&] {
              SetBlendMode(mode, strength);
              DrawImage(at.x, at.y, image, transparent);
              // Unscaled and unturned about a centre: the same plain copy.
              DrawImageRotated(at.x + 20, at.y + 8, 1.0, 0.0, image, transparent, 0);
              // Scaled, turned or mirrored: drawn whole either way.
              DrawImageRotated(at.x + 8, at.y + 30, 1.5, 0.7, image, transparent, 0);
              DrawImageRotated(at.x + 30, at.y + 30, 1.0, 0.0, image, transparent, 1);
            };
            const std::vector<std::uint32_t> trimmed = DrawOnBackground(true, draw);
            const std::vector<std::uint32_t> whole = DrawOnBackground(false, draw);
            ASSERT_EQ(trimmed, whole);
            compared += 1;
          }
        }
      }
    }
  }
  EXPECT_EQ(compared, 3 * 4 * 2 * 4 * 4);
}

TEST_F(TrimmedDrawingTest, TheVisiblePartStillShows) {
  // The comparison above cannot tell a draw that shows nothing either way: the sprite's first
  // top-left visible pixel is (3, 3) of the image ((2, 3) is a hole), the dot of the left cut (3, 5).
  const std::vector<std::uint32_t> pixels = DrawOnBackground(true, [&] {
    SetBlendMode(0, 255);
    DrawImage(10, 10, sprite, 1);
    DrawImage(40, 40, leftCut, 1);
  });
  EXPECT_EQ(pixels[(10 + 3) * kTargetSize + 10 + 3] & 0xFFFFFF, (3u * 20 + 10) << 16 | (3u * 23) << 8 | (250 - 9));
  EXPECT_EQ(pixels[(40 + 5) * kTargetSize + 40 + 3] & 0xFFFFFF, 0xC08040u);
}

}  // namespace

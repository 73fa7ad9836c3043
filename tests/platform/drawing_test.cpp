/*
 * Draws small test pictures into a 64 x 64 render target on a headless platform and reads pixels
 * back to check color keying, blending, rotation, mirroring, stretching, sampling, sub-image cuts
 * and bad handles. The fixture's SetUp fixes nearest sampling, makes pure green the color key,
 * creates, selects and clears the target and resets the blend, so each test starts from black
 * pixels. Pictures are given and read back as 0xRRGGBB values.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "support/headless_platform.h"
#include "support/temp_folder.h"
#include "support/test_pictures.h"

namespace {

// Colors are 0xRRGGBB, as isBlend's shift of 16 for red shows; kBlack is what an undrawn pixel of
// the cleared target reads.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kBlack = 0x000000;


class DrawingTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    // Nearest sampling keeps pixel edges hard, which the exact-color checks rely on.
    SetImageSampling(ImageSampling::Nearest);
    // Pure green becomes the key, dropped only by draws whose key flag is 1.
    SetColorKey(0, 255, 0);
    target = CreateRenderTarget(64, 64, 0);
    ASSERT_GT(target, 0);
    ASSERT_EQ(SelectRenderTarget(target), 0);
    ClearRenderTarget();
    // Mode 0 at full strength is the state the blend test returns to before laying down its
    // unblended base.
    SetBlendMode(0, 255);
  }

  int LoadPattern(const std::string& name, int width, int height, const std::vector<std::uint32_t>& pixels) {
    return LoadTestPicture(name, width, height, pixels);
  }

  int target = 0;
};

TEST_F(DrawingTest, PureGreenIsTransparentOnlyWhenTheDrawAsksForIt) {
  const int image = LoadPattern("key", 2, 1, {kRed, kGreen});
  DrawImage(0, 0, image, 1);
  EXPECT_EQ(PixelAt(0, 0), kRed);
  // The green pixel was keyed out, so the cleared black shows through.
  EXPECT_EQ(PixelAt(1, 0), kBlack);
  DrawImage(0, 4, image, 0);
  EXPECT_EQ(PixelAt(1, 4), kGreen);
}

TEST_F(DrawingTest, AlphaAndAdditiveBlendsUseTheirStrength) {
  const int white = LoadPattern("white", 1, 1, {kWhite});
  const int grey = LoadPattern("grey", 1, 1, {0x646464});
  SetBlendMode(1, 128);
  DrawImage(0, 0, white, 1);
  // Alpha at 128 over black: 255 * 128 / 255 gives about 128.
  EXPECT_NEAR(static_cast<int>(PixelAt(0, 0) & 0xFF), 128, 2);

  struct Case {
    int strength;
    int expected;
  };
  // Additive adds the grey's 100 to a base of 100: strength 255 gives 200, 300 is held to the same
  // 200, and 128 adds about 50 for 150.
  const Case cases[] = {{255, 200}, {300, 200}, {128, 150}};
  int x = 1;
  for (const Case& blend : cases) {
    SCOPED_TRACE(blend.strength);
    // Each column first gets an unblended grey, so the additive draw lands on 100, not on black.
    SetBlendMode(0, 255);
    DrawImage(x, 0, grey, 1);
    SetBlendMode(2, blend.strength);
    DrawImage(x, 0, grey, 1);
    EXPECT_NEAR(static_cast<int>(PixelAt(x, 0) & 0xFF), blend.expected, 2);
    ++x;
  }
  SetBlendMode(0, 255);
}

TEST_F(DrawingTest, RotationTurnsClockwiseAndMirrorFlipsLeftToRight) {
  // 4 x 4 black with one red pixel in the top-left corner.
  std::vector<std::uint32_t> pixels(16, kBlue);
  pixels[0] = kRed;
  const int image = LoadPattern("corner", 4, 4, pixels);

  // The position is the picture's centre: the 4 x 4 covers 6..9, and a clockwise quarter turn
  // moves the red top-left (6, 6) to the top-right (9, 6).
  DrawImageRotated(8, 8, 1.0, 3.14159265 / 2.0, image, 1, 0);  // a quarter turn clockwise
  EXPECT_EQ(PixelAt(9, 6), kRed);
  EXPECT_EQ(PixelAt(6, 6), kBlue);

  // Centred at 24 it covers 22..25, and the flip sends the red pixel from column 22 to 25.
  DrawImageRotated(24, 8, 1.0, 0.0, image, 1, 1);  // mirrored
  EXPECT_EQ(PixelAt(25, 6), kRed);
  EXPECT_EQ(PixelAt(22, 6), kBlue);

  // Scale 2 gives 8 x 8 over 36..43 and 12..19, so red fills 36..37 by 12..13.
  DrawImageRotated(40, 16, 2.0, 0.0, image, 1, 0);  // doubled: the red corner is 2 x 2
  EXPECT_EQ(PixelAt(36, 12), kRed);
  EXPECT_EQ(PixelAt(37, 13), kRed);
  EXPECT_EQ(PixelAt(38, 12), kBlue);
}

TEST_F(DrawingTest, StretchScalesNearestNeighbour) {
  const int image = LoadPattern("checker", 2, 2, {kRed, kBlue, kBlue, kRed});
  // The two corners are given with the end exclusive: each source pixel becomes a 4 x 4 block and
  // (8, 8) stays black.
  DrawImageStretched(0, 0, 8, 8, image, 0);
  EXPECT_EQ(PixelAt(0, 0), kRed);
  EXPECT_EQ(PixelAt(3, 3), kRed);
  EXPECT_EQ(PixelAt(4, 0), kBlue);
  EXPECT_EQ(PixelAt(7, 7), kRed);
  EXPECT_EQ(PixelAt(8, 8), kBlack);
}

// Bilinear sampling blends the pixels either side of an edge, in stretched and in turned draws;
// nearest sampling, chosen again, keeps the edge hard.
TEST_F(DrawingTest, BilinearSamplingBlendsAcrossPixelEdges) {
  const int image = LoadPattern("halves", 2, 1, {kRed, kBlue});
  const auto isBlend = [](std::uint32_t pixel) {
    const std::uint32_t red = pixel >> 16 & 0xFF;
    const std::uint32_t blue = pixel & 0xFF;
    return red > 0x20 && red < 0xE0 && blue > 0x20 && blue < 0xE0;
  };
  SetImageSampling(ImageSampling::Bilinear);
  // A 16 x 1 strip on row 20 whose halves meet at x = 8, where bilinear mixes red and blue.
  DrawImageStretched(0, 20, 16, 21, image, 0);
  DrawImageRotated(8, 4, 8.0, 0.0, image, 0, 0);  // 16 x 8 over (0, 0) .. (16, 8)
  EXPECT_TRUE(isBlend(PixelAt(8, 20))) << std::hex << PixelAt(8, 20);
  EXPECT_TRUE(isBlend(PixelAt(8, 4))) << std::hex << PixelAt(8, 4);
  SetImageSampling(ImageSampling::Nearest);
  DrawImageStretched(0, 20, 16, 21, image, 0);
  DrawImageRotated(8, 4, 8.0, 0.0, image, 0, 0);
  for (int x : {7, 8}) {
    EXPECT_EQ(PixelAt(x, 20), x < 8 ? kRed : kBlue) << x;
    EXPECT_EQ(PixelAt(x, 4), x < 8 ? kRed : kBlue) << x;
  }
}

// The sheet's rows are red, blue, white, green and blue, red, green, white; the cut at (2, 0)
// holds white, green over green, white.
TEST_F(DrawingTest, SubImagesCutTheirRectangleAndShareTheSheet) {
  const int sheet = LoadPattern("sheet", 4, 2, {kRed, kBlue, kWhite, kGreen, kBlue, kRed, kGreen, kWhite});
  const int cut = CutSubImage(2, 0, 2, 2, sheet);
  ASSERT_GT(cut, 0);
  int width = 0;
  int height = 0;
  ASSERT_EQ(GetImageSize(cut, &width, &height), 0);
  EXPECT_EQ(width, 2);
  EXPECT_EQ(height, 2);
  DrawImage(0, 0, cut, 1);
  EXPECT_EQ(PixelAt(0, 0), kWhite);
  EXPECT_EQ(PixelAt(1, 0), kBlack);  // keyed green
  EXPECT_EQ(PixelAt(1, 1), kWhite);
  EXPECT_EQ(PixelAt(2, 0), kBlack);  // nothing beyond the cut

  // A cut of a render target shows what is drawn into the target afterwards: no copy was made.
  const int canvas = CreateRenderTarget(8, 8, 0);
  const int canvasCut = CutSubImage(4, 4, 4, 4, canvas);
  SelectRenderTarget(canvas);
  // Stretched 4 x 2 to 8 x 8, each sheet pixel covers 2 x 4, so canvas (4, 4) comes from sheet (4
  // / 2, 4 / 4) = (2, 1).
  DrawImageStretched(0, 0, 8, 8, sheet, 0);
  // Switching back makes the next draw land in the fixture's target, where PixelAt is read.
  SelectRenderTarget(target);
  DrawImage(10, 10, canvasCut, 0);
  EXPECT_EQ(PixelAt(10, 10), kGreen);  // sheet pixel (2, 1)

  // A cut from a cut stays inside its parent's rectangle.
  const int inner = CutSubImage(1, 1, 1, 1, cut);
  DrawImage(20, 20, inner, 0);
  EXPECT_EQ(PixelAt(20, 20), kWhite);
  // This rectangle would reach column 2 of a cut only 2 wide.
  EXPECT_EQ(CutSubImage(1, 1, 2, 2, cut), -1);
}

TEST_F(DrawingTest, DrawImageRectDrawsPartOfAnImage) {
  const int image = LoadPattern("strip", 4, 1, {kRed, kBlue, kWhite, kGreen});
  // Source rectangle x 1, y 0, 2 by 1 puts blue and white at the destination; the last argument
  // mirrors, as the second draw shows with red and blue swapped.
  DrawImageRect(0, 0, 1, 0, 2, 1, image, 1, 0);
  EXPECT_EQ(PixelAt(0, 0), kBlue);
  EXPECT_EQ(PixelAt(1, 0), kWhite);
  EXPECT_EQ(PixelAt(2, 0), kBlack);
  DrawImageRect(0, 2, 0, 0, 2, 1, image, 1, 1);
  EXPECT_EQ(PixelAt(0, 2), kBlue);
  EXPECT_EQ(PixelAt(1, 2), kRed);
}

TEST_F(DrawingTest, FailedAndEmptyHandlesDrawNothing) {
  const int missing = LoadImage("/nonexistent/picture.bmp", 0);
  EXPECT_EQ(missing, -1);
  // A failed load's -1, zero, and a number never handed out are all refused alike.
  for (int handle : {-1, 0, 12345}) {
    DrawImage(0, 0, handle, 1);
    DrawImageStretched(0, 0, 64, 64, handle, 0);
    DrawImageRotated(32, 32, 2.0, 1.0, handle, 1, 1);
    DrawImageRect(0, 0, 0, 0, 8, 8, handle, 1, 0);
    EXPECT_EQ(CutSubImage(0, 0, 1, 1, handle), -1);
    EXPECT_EQ(GetImageSize(handle, nullptr, nullptr), -1);
  }
  EXPECT_EQ(PixelAt(0, 0), kBlack);
  EXPECT_EQ(PixelAt(40, 40), kBlack);
}

TEST_F(DrawingTest, ADamagedPictureFileLoadsAsFailure) {
  const TemporaryFolder folder("drawing_damaged");
  const std::string path = folder / "damaged.bmp";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  // The text starts with the two bytes that open a bitmap file, so the loader has to reject it
  // after reading past the start.
  std::fputs("BM this is not a picture", file);
  std::fclose(file);
  EXPECT_EQ(LoadImage(path.c_str(), 0), -1);
}

TEST_F(DrawingTest, TheBackBufferIsSelectedWithMinusTwo) {
  const int image = LoadPattern("dot", 1, 1, {kRed});
  ASSERT_EQ(SelectRenderTarget(-2), 0);
  // The back buffer is not cleared by SetUp, so it is cleared here before its pixel is checked.
  ClearRenderTarget();
  DrawImage(5, 5, image, 1);
  EXPECT_EQ(PixelAt(5, 5), kRed);
  EXPECT_EQ(SelectRenderTarget(image), -1);  // a picture is not a render target
}

}  // namespace

// Loading the generated pictures through the real platform layer and cutting them into slots.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "assets/draw_slot.h"
#include "assets/image_cuts.h"
#include "assets/image_table.h"
#include "platform/platform.h"
#include "platform/platform_internal.h"  // the renderer, to read drawn pixels back
#include "platform/run_options.h"
#include "support/temp_folder.h"

namespace {

const std::string kDataFolder = FULGORAMA_BINARY_DIR "/data";

class LoadImagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    PlatformRunOptions options;
    options.headless = true;
    ConfigurePlatformRun(options);
    SetUseArchives(0);
    ASSERT_EQ(InitPlatform(), 0);
    SetColorKey(0, 255, 0);
    previousFolder_ = std::filesystem::current_path();
    std::memset(imageTable, 0, sizeof imageTable);
  }
  void TearDown() override {
    std::filesystem::current_path(previousFolder_);
    ShutdownPlatform();
  }

  // Loads from `folder` as the game does from its data folder.
  void LoadFrom(const std::filesystem::path& folder) {
    std::filesystem::current_path(folder);
    LoadImages();
  }

  // The ARGB pixels of a slot drawn alone onto a cleared target.
  std::vector<Uint32> DrawnPixels(int slot, int width, int height) {
    const int target = CreateRenderTarget(width, height, 0);
    EXPECT_GT(target, 0);
    SelectRenderTarget(target);
    ClearRenderTarget();
    DrawImage(0, 0, imageTable[slot], 0);
    std::vector<Uint32> pixels(static_cast<size_t>(width) * height);
    EXPECT_EQ(SDL_RenderReadPixels(PlatformRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(),
                                   width * 4),
              0);
    SelectRenderTarget(-2);
    return pixels;
  }

  std::filesystem::path previousFolder_;
};

TEST_F(LoadImagesTest, EveryCutSlotHoldsAnImageOfItsCellSize) {
  LoadFrom(kDataFolder);
  int filled = 0;
  for (const ImageCut& cut : kImageCuts) {
    for (int index = 0; index < cut.count; ++index) {
      const CellPlace place = PlaceOfCell(cut, index);
      SCOPED_TRACE("slot " + std::to_string(place.slot));
      int width = 0;
      int height = 0;
      ASSERT_GT(imageTable[place.slot], 0);
      ASSERT_EQ(GetImageSize(imageTable[place.slot], &width, &height), 0);
      EXPECT_EQ(width, cut.width);
      EXPECT_EQ(height, cut.height);
      ++filled;
    }
  }
  EXPECT_EQ(filled, 629);
  EXPECT_EQ(imageTable[0], 0);
  EXPECT_EQ(imageTable[400], 0);
  EXPECT_EQ(GetImageSize(imageTable[400], nullptr, nullptr), -1);
}

TEST_F(LoadImagesTest, OverlappingTileBlocksShowTheSamePixels) {
  LoadFrom(kDataFolder);
  const std::vector<Uint32> right = DrawnPixels(4097, 32, 32);
  const std::vector<Uint32> left = DrawnPixels(4004, 32, 32);
  EXPECT_EQ(right, left);
  // And a tile of another column differs, so the comparison can tell tiles apart.
  EXPECT_NE(DrawnPixels(4005, 32, 32), left);
}

TEST_F(LoadImagesTest, KeyGreenDrawsAsTransparent) {
  LoadFrom(kDataFolder);
  // The corner of a walking frame is key green: drawn with transparency it leaves the cleared black.
  const int target = CreateRenderTarget(64, 80, 0);
  SelectRenderTarget(target);
  ClearRenderTarget();
  DrawImage(0, 0, imageTable[6001], 1);
  Uint32 corner = 0xdeadbeef;
  SDL_Rect one{0, 0, 1, 1};
  ASSERT_EQ(SDL_RenderReadPixels(PlatformRenderer(), &one, SDL_PIXELFORMAT_ARGB8888, &corner, 4), 0);
  SelectRenderTarget(-2);
  EXPECT_EQ(corner & 0xffffff, 0u);
}

TEST_F(LoadImagesTest, MissingFileLeavesMinusOneAndDrawsNothing) {
  // A data folder holding every picture but the bullet sheet.
  const TemporaryFolder scratch("missing_image");
  std::filesystem::create_directories(scratch.Path() / "Data01");
  for (int sheet = 0; sheet < Sheet::Count; ++sheet) {
    if (sheet == Sheet::Bullet) continue;
    std::filesystem::copy_file(kDataFolder + "/" + kSheetPaths[sheet], scratch / kSheetPaths[sheet]);
  }
  LoadFrom(scratch.Path());
  for (int slot : {1001, 1003, 1004, 1005, 1012}) EXPECT_EQ(imageTable[slot], -1) << slot;
  EXPECT_GT(imageTable[1101], 0);
  EXPECT_GT(imageTable[6724], 0);
  EXPECT_EQ(imageTable[0], 0);
  // Drawing the empty and the failed slots is harmless.
  SelectRenderTarget(-2);
  DrawSlot(10, 10, 1001);
  DrawSlot(10, 10, 0);
  DrawSlotStretched(0, 0, 640, 480, 1, 1012);
  std::filesystem::current_path(previousFolder_);
}

TEST_F(LoadImagesTest, DamagedFileLeavesMinusOne) {
  const TemporaryFolder scratch("damaged_image");
  std::filesystem::create_directories(scratch.Path() / "Data01");
  for (int sheet = 0; sheet < Sheet::Count; ++sheet) {
    std::filesystem::copy_file(kDataFolder + "/" + kSheetPaths[sheet], scratch / kSheetPaths[sheet]);
  }
  // Cut the title picture off after its header.
  std::filesystem::resize_file(scratch / kSheetPaths[Sheet::Title], 60);
  LoadFrom(scratch.Path());
  EXPECT_EQ(imageTable[2], -1);
  EXPECT_GT(imageTable[3], 0);
  std::filesystem::current_path(previousFolder_);
}

}  // namespace

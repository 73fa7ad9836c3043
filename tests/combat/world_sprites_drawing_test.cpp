// The heroine and the effects drawn into a real render target and read back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "assets/image_table.h"
#include "combat/effects.h"
#include "combat/world_sprites.h"
#include "player/player.h"
#include "player/roster.h"
#include "support/headless_platform.h"
#include "support/test_pictures.h"

namespace {

// Colours are 0xRRGGBB values as PixelAt reads them back; kBlack is what a cleared target holds.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;
constexpr int kHeroineFrameSlot = 6111;  // Brisa's left-facing row, first frame
constexpr int kMuzzleFlashSlot = 1004;
constexpr int kSolidRedSlot = 1;

class WorldSpritesDrawingTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    target = StartDrawingTarget();
    // Its two halves differ in colour, so a mirrored draw shows up as the corner pixels swapping
    // red and blue.
    imageTable[kHeroineFrameSlot] = LoadHalvesPicture("heroine", 64, 80, kRed, kBlue);
    imageTable[kMuzzleFlashSlot] = LoadHalvesPicture("flash", 32, 32, 0x404040, 0x404040);
    imageTable[kSolidRedSlot] = LoadHalvesPicture("red", 8, 8, kRed, kRed);
    FillHeroineTable();
    ClearAllPools();
    run.partyOrder[0] = 2;
    run.leaderSlot = 1;
    run.knockoutDelay = 0;
    run.worldView = 1;
    // With the camera on her position she is drawn about screen (320, 240), which the pixel checks
    // below rely on.
    run.cameraX = 1000.0;
    run.cameraY = 1000.0;
    player = Player{};
    player.x = 1000.0;
    player.y = 1000.0;
  }
  void TearDown() override {
    // Emptying these slots keeps the pictures from leaking into other tests sharing the image
    // table.
    for (const int slot : {kHeroineFrameSlot, kMuzzleFlashSlot, kSolidRedSlot}) imageTable[slot] = 0;
    run.worldView = 0;
    HeadlessPlatformTest::TearDown();
  }

  int target = 0;
};

TEST_F(WorldSpritesDrawingTest, FacingRightMirrorsTheLeftFacingFrame) {
  // The 64 x 80 frame's top-left is 32 px left of and 48 px above her, at screen (288, 192).
  player.facing = 180;
  DrawHeroine();
  // The 64 x 80 frame covers x 288..351 and y 192..271, so (287, 192) and (288, 272) sit just
  // outside it.
  EXPECT_EQ(PixelAt(288, 192), kRed);
  EXPECT_EQ(PixelAt(351, 271), kBlue);
  EXPECT_EQ(PixelAt(287, 192), kBlack);
  EXPECT_EQ(PixelAt(288, 272), kBlack);

  // Clearing first means the second pair of checks sees only the mirrored draw.
  ClearRenderTarget();
  player.facing = 0;
  DrawHeroine();
  EXPECT_EQ(PixelAt(288, 192), kBlue);
  EXPECT_EQ(PixelAt(351, 271), kRed);
}

TEST_F(WorldSpritesDrawingTest, HeroineIsInvisibleDuringTheKnockoutDelay) {
  player.facing = 180;
  run.knockoutDelay = 1;
  DrawHeroine();
  EXPECT_EQ(PixelAt(300, 200), kBlack);
}

TEST_F(WorldSpritesDrawingTest, EffectsDrawInTheirLayerCentredAndLeaveTheBlendModeOpaque) {
  SpawnEffectPreset(EffectPreset::MuzzleFlash, 1000.0, 1000.0);
  DrawEffects(1);
  // The argument picks one layer, so each layer's effects are drawn by their own call.
  EXPECT_EQ(PixelAt(320, 240), kBlack) << "a layer-2 effect is not drawn with layer 1";
  DrawEffects(2);
  EXPECT_NE(PixelAt(320, 240), kBlack);
  // The 32 x 32 flash centred on (320, 240) spans x 304..335, so 303 and 336 stay black.
  EXPECT_NE(PixelAt(304, 224), kBlack);
  EXPECT_EQ(PixelAt(303, 240), kBlack);
  EXPECT_EQ(PixelAt(336, 240), kBlack);
  // Drawn after the additive flash, a red picture covers it instead of adding to it.
  DrawImage(316, 236, imageTable[kSolidRedSlot], 1);
  EXPECT_EQ(PixelAt(320, 240), kRed);
}

}  // namespace

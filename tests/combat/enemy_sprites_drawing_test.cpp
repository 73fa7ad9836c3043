// Enemies and enemy bullets drawn into a real render target and read back.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "assets/image_table.h"
#include "combat/enemy.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_create.h"
#include "combat/world_sprites.h"
#include "support/headless_platform.h"
#include "support/test_pictures.h"

namespace {

// Colours as 0xRRGGBB with no alpha, matching what PixelAt returns.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kBlack = 0x000000;
// Image table slots the tests fill with two-colour pictures and clear again in TearDown.
constexpr int kKeyTowerSlot = 3004;
constexpr int kTrooperLeftRowSlot = 2046;
constexpr int kBulletSlot = 1012;

class EnemySpritesDrawingTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    // Pixels are read from this target after each draw.
    target = StartDrawingTarget();
    // The tower picture is red on its left half and blue on its right, so a pixel's colour shows
    // which half, and which way round, was drawn.
    imageTable[kKeyTowerSlot] = LoadHalvesPicture("tower", 64, 64, kRed, kBlue);
    imageTable[kTrooperLeftRowSlot] = LoadHalvesPicture("trooper", 32, 48, kRed, kBlue);
    imageTable[kBulletSlot] = LoadHalvesPicture("bullet", 32, 32, kBlue, kBlue);
    ClearAllPools();
    run.stage = 1;
    run.difficulty = 1;
    run.worldView = 1;
    run.cameraX = 1000.0;
    run.cameraY = 1000.0;
  }
  void TearDown() override {
    // Empties the borrowed slots so other tests don't draw these test pictures.
    for (const int slot : {kKeyTowerSlot, kTrooperLeftRowSlot, kBulletSlot}) imageTable[slot] = 0;
    run.worldView = 0;
    HeadlessPlatformTest::TearDown();
  }

  int target = 0;
};

// The camera and the tower are both at (1000, 1000), so the tower's centre lands on the screen
// centre (320, 240). The top-left is then (320 - 32, 240 - 32) = (288, 208).
TEST_F(EnemySpritesDrawingTest, AStillImageIsCentredOnTheEnemy) {
  PlaceEnemy(1000.0, 1000.0, EnemyType::KeyTower, EnemyRole::GateKey, 101);
  DrawEnemies();
  // The 64 x 64 lock's top-left lands at screen (288, 208), its centre on the screen centre.
  EXPECT_EQ(PixelAt(288, 208), kRed);
  // (319, 240) is the last red column and (320, 240) the first blue one, so the left half of the
  // picture is drawn on the left.
  EXPECT_EQ(PixelAt(319, 240), kRed);
  EXPECT_EQ(PixelAt(320, 240), kBlue);
  EXPECT_EQ(PixelAt(351, 271), kBlue);
  EXPECT_EQ(PixelAt(287, 208), kBlack);
  EXPECT_EQ(PixelAt(288, 207), kBlack);
  EXPECT_EQ(PixelAt(352, 271), kBlack);
  EXPECT_EQ(PixelAt(351, 272), kBlack);
}

TEST_F(EnemySpritesDrawingTest, ATrooperStandsOnAPointBelowItsCentreAndFacesByMirroring) {
  const int slot = FindFreeSlot(PoolKind::Enemy);
  PlaceEnemy(1000.0, 1000.0, EnemyType::Trooper, EnemyRole::Member, 0);
  enemies.facing[slot] = 180;  // the left row as painted
  DrawEnemies();
  // 32 x 48 from 40 px above the centre to 8 px below, 16 px either side.
  EXPECT_EQ(PixelAt(304, 200), kRed);
  EXPECT_EQ(PixelAt(335, 247), kBlue);
  EXPECT_EQ(PixelAt(303, 200), kBlack);
  EXPECT_EQ(PixelAt(304, 199), kBlack);
  EXPECT_EQ(PixelAt(335, 248), kBlack);

  ClearRenderTarget();
  enemies.facing[slot] = 0;  // right: the same row flipped
  DrawEnemies();
  // Facing 0 draws the same picture mirrored, so its blue half now lands on the left.
  EXPECT_EQ(PixelAt(304, 200), kBlue);
  EXPECT_EQ(PixelAt(335, 247), kRed);
}

TEST_F(EnemySpritesDrawingTest, AKnockedDownSpawnerAndARemovedEnemyAreNotDrawn) {
  const int slot = FindFreeSlot(PoolKind::Enemy);
  PlaceEnemy(1000.0, 1000.0, EnemyType::KeyTower, EnemyRole::GateKey, 101);
  // An image slot of 0 alone must keep the enemy from being drawn, even though it is still live.
  enemies.imageSlot[slot] = 0;  // what a knock-down leaves
  DrawEnemies();
  EXPECT_EQ(PixelAt(300, 220), kBlack);
  enemies.imageSlot[slot] = kKeyTowerSlot;
  // The image is restored before the slot is freed, so only the free slot keeps it from being
  // drawn.
  FreeSlot(PoolKind::Enemy, slot);
  DrawEnemies();
  EXPECT_EQ(PixelAt(300, 220), kBlack);
}

TEST_F(EnemySpritesDrawingTest, BulletsAreCentredOnTheirPosition) {
  // Flight angle 45. The bullet is 100 px right of the camera, so its centre lands at screen (420,
  // 240).
  SpawnEnemyBullet(15, kBulletSlot, 45, 1.0, 1100.0, 1000.0, 3.0, 3.0, 32.0, 32.0);
  DrawEnemyBullets();
  // Not turned by their flight angle: the 32 x 32 square spans (404, 224)..(435, 255).
  EXPECT_EQ(PixelAt(404, 224), kBlue);
  // 420 - 16 = 404 and 420 + 16 - 1 = 435. The top row is 240 - 16 = 224 and the bottom row 255.
  EXPECT_EQ(PixelAt(435, 255), kBlue);
  EXPECT_EQ(PixelAt(403, 224), kBlack);
  EXPECT_EQ(PixelAt(436, 255), kBlack);
  EXPECT_EQ(PixelAt(404, 223), kBlack);
}

}  // namespace

// The stage frame's pictures, drawn into a real render target and read back: the floor tiles around
// the camera, the heroine's shots turned to their angle, and the menus over the stage. Test
// pictures in one or two colours stand in for the game's, so that each checked pixel has one right
// colour.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>

#include "app/in_stage_menus.h"
#include "app/state/menu_stack.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "assets/image_table.h"
#include "combat/world_sprites.h"
#include "input/input_state.h"
#include "player/player_shots.h"
#include "support/headless_platform.h"
#include "support/test_pictures.h"
#include "world/floor.h"
#include "world/map_file.h"

namespace {

constexpr std::uint32_t kBlack = 0x000000;
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kMagenta = 0xFF00FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;

constexpr int kShotSlot = 1101;
constexpr int kPanelSlot = 23;
constexpr int kCursorSlot = 24;
constexpr int kContinuePanelSlot = 39;

// Each channel within 1 of the expected one (the panels are blended at strength 192).
bool Near(std::uint32_t pixel, std::uint32_t expected) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(static_cast<int>(pixel >> shift & 0xFF) - static_cast<int>(expected >> shift & 0xFF)) > 1) return false;
  }
  return true;
}

// A colour at the panels' strength over black.
constexpr std::uint32_t AtPanelStrength(std::uint32_t colour) {
  std::uint32_t blended = 0;
  for (int shift : {0, 8, 16}) blended |= ((colour >> shift & 0xFF) * 192 / 255) << shift;
  return blended;
}

class StageDrawingTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    StartDrawingTarget();
    ClearAllPools();
    run = RunState{};
    run.cameraX = 1000.0;
    run.cameraY = 1000.0;
  }
  void TearDown() override {
    for (int& handle : imageTable) handle = 0;
    for (auto& column : FloorLayer) {
      for (int& cell : column) cell = 0;
    }
    ClearAllPools();
    run = RunState{};
    ResetMenuState();
    HeadlessPlatformTest::TearDown();
  }

  // White pixels of text in the area [left, right) x [top, bottom).
  static int WhitePixelsIn(int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) count += PixelAt(x, y) == kWhite ? 1 : 0;
    }
    return count;
  }
};

// A floor of tile 1 (red) with one cell of tile 2 (blue) at (25, 25): with the camera on
// (1000, 1000) the cell's corner is at screen (32 * 25 - 680, 32 * 25 - 760); the camera's
// fraction is cut off, not rounded.
TEST_F(StageDrawingTest, TheFloorShowsEachCellsTileWhereTheCameraPutsIt) {
  imageTable[kFloorTileSlotBase + 1] = LoadHalvesPicture("tile1", 32, 32, kRed, kRed);
  imageTable[kFloorTileSlotBase + 2] = LoadHalvesPicture("tile2", 32, 32, kBlue, kBlue);
  for (auto& column : FloorLayer) {
    for (int& cell : column) cell = 1;
  }
  FloorLayer[25][25] = 2;
  struct Case {
    double cameraX;
    double cameraY;
    int left;  // the blue cell's corner on screen
    int top;
  };
  for (const Case& view : {Case{1000.0, 1000.0, 120, 40}, Case{1000.75, 1003.5, 119, 36}}) {
    SCOPED_TRACE(testing::Message() << "camera " << view.cameraX << ", " << view.cameraY);
    ClearRenderTarget();
    run.cameraX = view.cameraX;
    run.cameraY = view.cameraY;
    run.worldView = 1;
    DrawFloor();
    run.worldView = 0;
    EXPECT_EQ(PixelAt(view.left, view.top), kBlue);
    EXPECT_EQ(PixelAt(view.left + 31, view.top + 31), kBlue);
    EXPECT_EQ(PixelAt(view.left - 1, view.top), kRed);
    EXPECT_EQ(PixelAt(view.left + 32, view.top + 31), kRed);
    EXPECT_EQ(PixelAt(view.left, view.top + 32), kRed);
    // The window of cells covers the whole screen.
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{639, 0}, std::pair{0, 479}, std::pair{639, 479}}) {
      EXPECT_EQ(PixelAt(x, y), kRed) << x << ", " << y;
    }
  }
}

// A 32 x 32 shot, red on its left half and blue on its right, at the camera's point: centred on
// screen (320, 240) and turned clockwise by its drawing angle.
TEST_F(StageDrawingTest, ShotsAreDrawnCentredAndTurnedToTheirAngle) {
  imageTable[kShotSlot] = LoadHalvesPicture("shot", 32, 32, kRed, kBlue);
  struct Case {
    int drawAngle;
    int redX, redY;    // a pixel of the red half
    int blueX, blueY;  // a pixel of the blue half
  };
  for (const Case& shot : {Case{0, 306, 240, 333, 240}, Case{180, 333, 240, 306, 240}, Case{90, 320, 226, 320, 253},
                           Case{270, 320, 253, 320, 226}}) {
    SCOPED_TRACE(testing::Message() << "angle " << shot.drawAngle);
    ClearRenderTarget();
    ClearAllPools();
    SpawnPlayerShot(run.cameraX, run.cameraY, kShotSlot, 1, 0.0, shot.drawAngle, shot.drawAngle, 32, 4.0);
    run.worldView = 1;
    DrawPlayerShots();
    run.worldView = 0;
    EXPECT_EQ(PixelAt(shot.redX, shot.redY), kRed);
    EXPECT_EQ(PixelAt(shot.blueX, shot.blueY), kBlue);
    EXPECT_EQ(PixelAt(302, 240), kBlack);
    EXPECT_EQ(PixelAt(337, 240), kBlack);
    EXPECT_EQ(PixelAt(320, 222), kBlack);
    EXPECT_EQ(PixelAt(320, 257), kBlack);
  }
}

// The two-row menus: the panel over (160, 176)-(480, 272) at strength 192, the heading, the rows,
// and the cursor at (130, 176 + 32 * row). Each menu has its own heading place and panel picture.
TEST_F(StageDrawingTest, MenusShowTheirPanelHeadingAndCursor) {
  imageTable[kPanelSlot] = LoadHalvesPicture("panel", 16, 16, kBlue, kBlue);
  imageTable[kContinuePanelSlot] = LoadHalvesPicture("continue_panel", 16, 16, kMagenta, kMagenta);
  imageTable[kCursorSlot] = LoadHalvesPicture("cursor", 16, 16, kYellow, kYellow);
  struct Case {
    const char* name;
    int menuId;  // 0: the continue prompt
    std::uint32_t panel;
    int headingX;
  };
  for (const Case& menu : {Case{"pause", MenuId::PauseMenu, kBlue, 288}, Case{"end game", MenuId::EndGameMenu, kBlue, 256},
                           Case{"continue", 0, kMagenta, 250}}) {
    for (const int row : {1, 2}) {
      SCOPED_TRACE(testing::Message() << menu.name << " row " << row);
      ClearRenderTarget();
      ResetMenuState();
      if (menu.menuId == MenuId::EndGameMenu) {
        menuStack.menuDepth = 2;
        menuStack.cursorLevel = 2;
        menuStack.menuIds[2] = MenuId::EndGameMenu;
      }
      menuStack.row[menuStack.cursorLevel] = row;
      if (menu.menuId == 0) {
        DrawContinuePrompt();
      } else {
        DrawPauseMenu();
      }
      // The panel's corners, where no text reaches, and the black around it.
      EXPECT_TRUE(Near(PixelAt(160, 176), AtPanelStrength(menu.panel))) << std::hex << PixelAt(160, 176);
      EXPECT_TRUE(Near(PixelAt(479, 271), AtPanelStrength(menu.panel))) << std::hex << PixelAt(479, 271);
      EXPECT_EQ(PixelAt(159, 176), kBlack);
      EXPECT_EQ(PixelAt(480, 271), kBlack);
      EXPECT_EQ(PixelAt(479, 272), kBlack);
      // The cursor, on its row only.
      EXPECT_EQ(PixelAt(130, 176 + 32 * row), kYellow);
      EXPECT_EQ(PixelAt(145, 191 + 32 * row), kYellow);
      EXPECT_EQ(PixelAt(130, 176 + 32 * (3 - row)), kBlack);
      // The heading starts where its menu puts it; both rows have text.
      EXPECT_EQ(WhitePixelsIn(170, 180, menu.headingX, 206), 0);
      EXPECT_GT(WhitePixelsIn(menu.headingX, 180, menu.headingX + 40, 206), 20);
      EXPECT_GT(WhitePixelsIn(170, 212, 260, 238), 20);
      EXPECT_GT(WhitePixelsIn(170, 244, 260, 270), 20);
    }
  }
}

// The order page: its three panels, and the cursor beside the heroine rows until the order is
// complete, then on "CHOICE OK!!".
TEST_F(StageDrawingTest, TheOrderPageShowsItsPanelsAndCursor) {
  imageTable[kPanelSlot] = LoadHalvesPicture("panel", 16, 16, kBlue, kBlue);
  imageTable[kCursorSlot] = LoadHalvesPicture("cursor", 16, 16, kYellow, kYellow);
  ResetMenuState();
  menuStack.menuDepth = 2;
  menuStack.cursorLevel = 2;
  menuStack.menuIds[2] = MenuId::OrderMenu;
  menuStack.row[2] = 3;
  pickCount = 1;
  DrawPauseMenu();
  for (const auto& [x, y] : {std::pair{287, 239}, std::pair{287, 399}, std::pair{543, 415}, std::pair{352, 96}}) {
    EXPECT_TRUE(Near(PixelAt(x, y), AtPanelStrength(kBlue))) << x << ", " << y << ": " << std::hex << PixelAt(x, y);
  }
  for (const auto& [x, y] : {std::pair{320, 248}, std::pair{95, 96}, std::pair{96, 95}, std::pair{544, 415}}) {
    EXPECT_EQ(PixelAt(x, y), kBlack) << x << ", " << y;
  }
  EXPECT_EQ(PixelAt(320, 32 * (3 + 2)), kYellow) << "beside the third heroine";

  ClearRenderTarget();
  pickCount = 4;
  DrawPauseMenu();
  EXPECT_EQ(PixelAt(320, 384), kYellow) << "on \"CHOICE OK!!\"";
  EXPECT_NE(PixelAt(320, 32 * (3 + 2)), kYellow);
  ResetMenuState();
  pickCount = 1;
}

}  // namespace

// The title screens drawn into a real render target with plain coloured pictures in their slots,
// read back: the background grid and its scroll, the cursors' rows, the panel and the blink.
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <string>

#include "app/state/run_state.h"
#include "assets/image_table.h"
#include "support/headless_platform.h"
#include "support/test_pictures.h"
#include "ui/difficulty_select.h"
#include "ui/frame.h"
#include "ui/key_config.h"
#include "ui/title_drawing.h"
#include "ui/title_screen.h"

namespace {

// Pure primaries and their pairings, so a read-back pixel names the quadrant it came from; none is
// pure green.
constexpr std::uint32_t kRed = 0xFF0000;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr std::uint32_t kCyan = 0x00FFFF;
constexpr std::uint32_t kBlack = 0x000000;

// A picture with four quadrants: top-left, top-right, bottom-left, bottom-right.
int LoadQuadrants(const std::string& name, int size, const std::uint32_t (&colours)[4]) {
  // Index 0 or 2 picks the top or bottom half and adding 1 picks the right half; for size 256,
  // pixel (200, 10) takes colours[1], the top-right.
  return LoadTestPicture(name, size, size,
                         [&](int x, int y) { return colours[(y < size / 2 ? 0 : 2) + (x < size / 2 ? 0 : 1)]; });
}

class TitleDrawingTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    SetColorKey(0, 255, 0);
    offscreenTarget = CreateRenderTarget(640, 480, 0);
    run = RunState{};
    // The other title slots are emptied so each test draws only the pictures it loads itself, and
    // the panel test can expect black around its panel.
    for (const int slot : {TitleSlot::TitlePicture, TitleSlot::BackgroundTile, TitleSlot::PanelTile}) {
      imageTable[slot] = 0;
    }
    imageTable[TitleSlot::Cursor] = LoadQuadrants("cursor", 32, {kRed, kRed, kRed, kRed});
    titleScroll = 0;
  }
  void TearDown() override {
    for (int& handle : imageTable) handle = 0;
    HeadlessPlatformTest::TearDown();
  }

  template <typename Draw>
  void DrawIntoTarget(Draw draw) {
    // A new frame is begun before every draw, so what an earlier draw in the same test left behind
    // does not change the next reading.
    BeginFrame();
    draw();
  }

  // Whether the cursor's 32 x 32 square has its top-left corner at (x, y).
  static bool CursorAt(int x, int y) {
    // Two opposite corners must be red and the pixel just past the middle of each edge must not
    // be, so a cursor one pixel off in any direction fails.
    return PixelAt(x, y) == kRed && PixelAt(x + 31, y + 31) == kRed && PixelAt(x - 1, y + 16) != kRed &&
           PixelAt(x + 16, y - 1) != kRed && PixelAt(x + 32, y + 16) != kRed && PixelAt(x + 16, y + 32) != kRed;
  }
};

TEST_F(TitleDrawingTest, TheBackgroundGridScrollsUpAndLeftWithOddColumnsHalfATileHigher) {
  imageTable[TitleSlot::BackgroundTile] = LoadQuadrants("tile", 256, {kRed, kBlue, kYellow, kCyan});
  for (const int scroll : {0, 37, 300, 511}) {
    SCOPED_TRACE(scroll);
    titleScroll = scroll;
    DrawIntoTarget([] { DrawTitleBackground(); });
    for (int y = 3; y < 480; y += 61) {
      for (int x = 5; x < 640; x += 47) {
        // With scroll 300 at (5, 3): column 1 and inTileX 49; the odd column adds 128, so inTileY
        // is (3 + 300 + 128) % 256 = 175, the bottom-left yellow.
        const int column = (x + scroll) / 256;
        const int inTileX = (x + scroll) % 256;
        const int inTileY = (y + scroll + 128 * (column % 2)) % 256;
        const std::uint32_t expected = inTileY < 128 ? (inTileX < 128 ? kRed : kBlue) : (inTileX < 128 ? kYellow : kCyan);
        ASSERT_EQ(PixelAt(x, y), expected) << x << ", " << y;
      }
    }
  }
}

TEST_F(TitleDrawingTest, TheCursorsStandOnTheirRows) {
  for (const int row : {1, 2}) {
    TitleMenu menu;
    menu.level = 1;
    menu.row[1] = row;
    DrawIntoTarget([&] { DrawTitleFrame(menu); });
    // Main menu rows step 30 pixels, row 1 at y 278 and row 2 at 308.
    EXPECT_TRUE(CursorAt(140, 30 * row + 248)) << "main menu row " << row;
  }
  for (const int row : {1, 2, 3}) {
    DifficultySelect select;
    select.row = row;
    DrawIntoTarget([&] { DrawDifficultySelectFrame(select); });
    // Difficulty rows step 40 pixels, from y 216 to 296.
    EXPECT_TRUE(CursorAt(140, 40 * row + 176)) << "difficulty row " << row;
  }
  for (int row = 1; row <= 6; ++row) {
    KeyConfigScreen screen;
    screen.row = row;
    DrawIntoTarget([&] { DrawKeyConfigFrame(screen); });
    // Key configuration rows sit further left, at x 130, from y 280 to 430.
    EXPECT_TRUE(CursorAt(130, 30 * row + 250)) << "key configuration row " << row;
  }
}

TEST_F(TitleDrawingTest, ThePanelIsThreeQuartersOpaque) {
  imageTable[TitleSlot::PanelTile] = LoadQuadrants("panel", 32, {kWhite, kWhite, kWhite, kWhite});
  TitleMenu menu;
  menu.level = 1;
  DrawIntoTarget([&] { DrawTitleFrame(menu); });
  // Over black, 192 of 255 of white; the panel spans (160, 280)-(480, 340).
  EXPECT_EQ(PixelAt(470, 335), 0xC0C0C0u);
  // One pixel left of the panel and one pixel below it stay black.
  EXPECT_EQ(PixelAt(159, 335), kBlack);
  EXPECT_EQ(PixelAt(470, 341), kBlack);
}

TEST_F(TitleDrawingTest, PushZKeyStartShowsForThirtyFramesThenHidesForThirty) {
  // Counts lit pixels on every other column and row of the panel's lower band; with no panel tile
  // loaded, only the text can light them.
  auto textPixels = [](int blinkCounter) {
    TitleMenu menu;
    menu.blinkCounter = blinkCounter;
    BeginFrame();
    DrawTitleFrame(menu);
    int lit = 0;
    for (int y = 300; y < 340; y += 2) {
      for (int x = 160; x < 480; x += 2) lit += PixelAt(x, y) != kBlack ? 1 : 0;
    }
    return lit;
  };
  // Frames 0 and 29 are the ends of the shown half, 30 and 59 the ends of the hidden half.
  EXPECT_GT(textPixels(0), 50);
  EXPECT_GT(textPixels(29), 50);
  EXPECT_EQ(textPixels(30), 0);
  EXPECT_EQ(textPixels(59), 0);
}

}  // namespace

/*
 * Draws the backdrop the title screens share. titleScroll is stepped by AdvanceTitleScroll and
 * read by DrawTitleBackground, which shifts every tile by it on both axes.
 */
#include "ui/title_drawing.h"

#include "assets/draw_slot.h"
#include "platform/platform.h"

int titleScroll = 0;

namespace {

constexpr int kTileSize = 256;
constexpr int kScrollPeriod = 512;
constexpr int kBackgroundColumns = 7;
constexpr int kBackgroundRows = 7;
constexpr int kPanelAlpha = 192;

}  // namespace

void AdvanceTitleScroll() {
  titleScroll += 1;
  // The offset runs 0..511 and never reaches 512.
  if (titleScroll == kScrollPeriod) titleScroll = 0;
}

void DrawTitleBackground() {
  for (int column = 0; column < kBackgroundColumns; ++column) {
    const int x = kTileSize * column - titleScroll;
    for (int row = 0; row < kBackgroundRows; ++row) {
      // Odd columns are raised by half a tile: with the scroll at 0, column 1, row 0 sits at y =
      // -128.
      const int y = kTileSize * row - kTileSize / 2 * (column % 2) - titleScroll;
      DrawSlot(x, y, TitleSlot::BackgroundTile);
    }
  }
}


void DrawMenuPanel(int left, int top, int right, int bottom) {
  // The panel is drawn with blend mode 1 at alpha 192; putting mode 0 at 255 back keeps later
  // draws opaque.
  SetBlendMode(1, kPanelAlpha);
  DrawSlotStretched(left, top, right - left, bottom - top, 1, TitleSlot::PanelTile);
  SetBlendMode(0, 255);
}

void DrawTitleText(int x, int y, const char* text) { DrawText(x, y, text, MakeColor(255, 255, 255), MakeColor(0, 0, 0)); }

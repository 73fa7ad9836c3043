// What the title, the difficulty select and the key configuration draw alike: the scrolling
// tiled background, the half-transparent menu panels, the cursor and the white menu texts.
#pragma once

#include "assets/game_font.h"

// The background's scroll offset, 0..511: one pixel up and left per frame of the title and the
// difficulty select; the key configuration leaves it standing.
extern int titleScroll;

namespace TitleSlot {
constexpr int TitlePicture = 2;     // 640 x 480
constexpr int BackgroundTile = 3;   // 256 x 256
constexpr int PanelTile = 23;       // 32 x 32, stretched
constexpr int Cursor = 24;          // 32 x 32
}  // namespace TitleSlot

// One step of the scroll, wrapping from 512 to 0.
void AdvanceTitleScroll();

// Seven columns by seven rows of the background tile; odd columns sit half a tile higher.
void DrawTitleBackground();


// The menu panel stretched over (left, top)-(right, bottom), three quarters opaque.
void DrawMenuPanel(int left, int top, int right, int bottom);

// White text with a black edge.
void DrawTitleText(int x, int y, const char* text);

// The two floor tile sheets. Each sheet row is one theme (rows 0..7) or that theme's extras
// (rows 8..15); the columns hold floors, wall pieces and obstacles in the order the maps use.
#include "sheets.h"
#include "tile_theme.h"

namespace {

// Sheet one (ORBWALK_MAP01) holds themes 0..7, sheet two (SKWD_Map01) themes 8..15.
constexpr TileTheme kThemes[16] = {
    {FloorKind::Plates, WallKind::Bulkhead, ObstacleKind::Crate, ObstacleKind::Barrel, Hex(0x6c7a8c),
     Hex(0x5c687a), Hex(0xe0b030), Hex(0x9aa8bc), Hex(0x3c4658), Hex(0xe0b030), 11},
    {FloorKind::Grass, WallKind::Stone, ObstacleKind::Rock, ObstacleKind::Bush, Hex(0x58a040), Hex(0x468a34),
     Hex(0xf0e070), Hex(0xb4b4aa), Hex(0x76766e), Hex(0x5a8a40), 12},
    {FloorKind::Sand, WallKind::Sandstone, ObstacleKind::Pillar, ObstacleKind::Rock, Hex(0xe0c080), Hex(0xcca868),
     Hex(0xa07040), Hex(0xe8cc90), Hex(0xb08850), Hex(0x805830), 13},
    {FloorKind::Snow, WallKind::Ice, ObstacleKind::Crystal, ObstacleKind::Rock, Hex(0xeef4fa), Hex(0xd4e2f0),
     Hex(0x98b8d8), Hex(0xc4e4f8), Hex(0x6aa8d8), Hex(0xffffff), 14},
    {FloorKind::Basalt, WallKind::Obsidian, ObstacleKind::Rock, ObstacleKind::Pylon, Hex(0x403838),
     Hex(0x302a2a), Hex(0xff6a1a), Hex(0x4a4050), Hex(0x1c1822), Hex(0xff5010), 15},
    {FloorKind::Boards, WallKind::Shrine, ObstacleKind::Lantern, ObstacleKind::Barrel, Hex(0xb07a48),
     Hex(0x9a6638), Hex(0x6a4020), Hex(0x4a4a52), Hex(0xc83228), Hex(0xf4ecd8), 16},
    {FloorKind::NeonGrid, WallKind::Glass, ObstacleKind::Pylon, ObstacleKind::Crate, Hex(0x2a1a40),
     Hex(0x221434), Hex(0x30f0ff), Hex(0x3a3060), Hex(0x1a1430), Hex(0xff40c0), 17},
    {FloorKind::Earth, WallKind::Hedge, ObstacleKind::Stump, ObstacleKind::Bush, Hex(0x8a6a44), Hex(0x7a5a38),
     Hex(0x5a8a30), Hex(0x3e8a3a), Hex(0x2a6a2c), Hex(0xd04040), 18},
    {FloorKind::Cobbles, WallKind::Brick, ObstacleKind::Barrel, ObstacleKind::Crate, Hex(0x8c8a88), Hex(0x6e6c6a),
     Hex(0x4a7a3a), Hex(0xa0a0a8), Hex(0xa04834), Hex(0x5a5a60), 19},
    {FloorKind::Rock, WallKind::RoughRock, ObstacleKind::Rock, ObstacleKind::Crystal, Hex(0x7a6450),
     Hex(0x6a5444), Hex(0x4a3a30), Hex(0x8a7462), Hex(0x4e3e32), Hex(0x60c0d0), 20},
    {FloorKind::Marble, WallKind::MarbleTrim, ObstacleKind::Pillar, ObstacleKind::Lantern, Hex(0xe8e4dc),
     Hex(0x9a9494), Hex(0xc8a040), Hex(0xf0ece4), Hex(0xc8c0b4), Hex(0xd8b040), 21},
    {FloorKind::Concrete, WallKind::RustPlate, ObstacleKind::Barrel, ObstacleKind::Crate, Hex(0x9a9a94),
     Hex(0x86867e), Hex(0xf0c020), Hex(0x8a6a50), Hex(0x7a4a30), Hex(0xf0c020), 22},
    {FloorKind::Sand, WallKind::Coral, ObstacleKind::Rock, ObstacleKind::Bush, Hex(0xf0e0b0), Hex(0xe0cc98),
     Hex(0x60b8d0), Hex(0xf09a88), Hex(0xc05a5a), Hex(0xfff0e0), 23},
    {FloorKind::Crystal, WallKind::CrystalWall, ObstacleKind::Crystal, ObstacleKind::Pylon, Hex(0x5a4a8a),
     Hex(0x4a3c74), Hex(0xc8a0ff), Hex(0xb090f0), Hex(0x6040a8), Hex(0xf0e0ff), 24},
    {FloorKind::Grass, WallKind::DarkHedge, ObstacleKind::Lantern, ObstacleKind::Stump, Hex(0x2e5a3a),
     Hex(0x264c32), Hex(0xf0d060), Hex(0x2a4a38), Hex(0x183424), Hex(0xffd060), 25},
    {FloorKind::Plates, WallKind::Armour, ObstacleKind::Pylon, ObstacleKind::Crate, Hex(0x4a3438),
     Hex(0x3c2a2e), Hex(0xff3040), Hex(0x6a6a78), Hex(0x34343e), Hex(0xff3040), 26},
};

// The main row takes the theme's plain pieces and the row 8 below takes its extras. For example,
// the theme in sheet row 2 fills rows 2 and 10, and its wall top lands at column 4 in both.
void PaintThemeRows(cairo_t* cr, const TileTheme& t, int row) {
  const int mainRow = row;
  const int extraRow = row + 8;
  // The lambda is generic, so each cell's painting lambda is handed to InCell with the cell's
  // pixel corner, column × kTile and row × kTile.
  auto at = [&](int column, int sheetRow, auto paint) {
    InCell(cr, column * kTile, sheetRow * kTile, kTile, kTile, paint);
  };
  at(0, mainRow, [&] { Ground(cr, t, 0); });
  at(1, mainRow, [&] { Ground(cr, t, 1); });
  at(2, mainRow, [&] { Ground(cr, t, 2); });
  at(3, mainRow, [&] { MarkedGround(cr, t); });
  at(4, mainRow, [&] { WallTop(cr, t, false); });
  // A face with top 0 covers the whole cell. The extras row repeats the wall pieces with the lit
  // edge, face and block detail, and the corner shade switched on.
  at(5, mainRow, [&] { WallFace(cr, t, 0, false); });
  at(6, mainRow, [&] { WallBlock(cr, t, false); });
  at(7, mainRow, [&] { ShadowedGround(cr, t, false); });
  // Each theme's first obstacle sits in the main row and its second in the extras row.
  at(8, mainRow, [&] { Obstacle(cr, t, t.obstacle); });
  at(0, extraRow, [&] { WornGround(cr, t); });
  at(1, extraRow, [&] { DebrisGround(cr, t); });
  at(2, extraRow, [&] { DrainGround(cr, t); });
  at(3, extraRow, [&] { LargeMarking(cr, t); });
  at(4, extraRow, [&] { WallTop(cr, t, true); });
  at(5, extraRow, [&] { WallFace(cr, t, 0, true); });
  at(6, extraRow, [&] { WallBlock(cr, t, true); });
  at(7, extraRow, [&] { ShadowedGround(cr, t, true); });
  at(8, extraRow, [&] { Obstacle(cr, t, t.secondObstacle); });
}

void PaintTileSheet(cairo_t* cr, int firstTheme) {
  // Gray antialiasing is set once for the whole sheet before any cell is painted.
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  // firstTheme + row must stay below 16; the two callers pass only 0 and 8, each taking eight
  // themes.
  for (int row = 0; row < 8; ++row) PaintThemeRows(cr, kThemes[firstTheme + row], row);
}

}  // namespace

// Themes 0..7 fill one sheet; the next function fills the other with themes 8..15.
void PaintOrbwalkTiles(cairo_t* cr) { PaintTileSheet(cr, 0); }
void PaintSkwdTiles(cairo_t* cr) { PaintTileSheet(cr, 8); }

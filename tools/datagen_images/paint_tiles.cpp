// The two floor tile sheets. Each sheet row is one theme (rows 0..7) or that theme's extras
// (rows 8..15); the columns hold floors, wall pieces and obstacles in the order the maps use.
#include <algorithm>
#include <cmath>

#include "sheets.h"

namespace {

constexpr int kTile = 32;

enum class FloorKind { Plates, Grass, Sand, Snow, Basalt, Boards, NeonGrid, Earth, Cobbles, Rock, Marble,
                       Concrete, Crystal };
enum class WallKind { Bulkhead, Stone, Sandstone, Ice, Obsidian, Shrine, Glass, Hedge, Brick, RoughRock,
                      MarbleTrim, RustPlate, Coral, CrystalWall, DarkHedge, Armour };
enum class ObstacleKind { Crate, Pillar, Rock, Barrel, Bush, Lantern, Pylon, Stump, Crystal };

struct TileTheme {
  FloorKind floor;
  WallKind wall;
  ObstacleKind obstacle;
  ObstacleKind secondObstacle;
  Colour floorBase;
  Colour floorAlt;
  Colour floorAccent;
  Colour wallTop;
  Colour wallFace;
  Colour wallAccent;
  int seed;
};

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

void Pixel(cairo_t* cr, int x, int y, Colour c, double alpha = 1.0) { FillRect(cr, x, y, 1, 1, c, alpha); }

// ---- Floors -------------------------------------------------------------------------------------
// Every floor repeats every 32 pixels in both directions, and the variants of a theme share its
// ground, so any mix of them joins without seams.

void NoiseGround(cairo_t* cr, const TileTheme& t, int seed, double contrast) {
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const double n = 0.6 * TiledNoise(x, y, 8, kTile, seed) + 0.4 * Noise(x, y, seed + 1);
      Pixel(cr, x, y, Mix(t.floorBase, t.floorAlt, std::clamp(0.5 + (n - 0.5) * 2 * contrast, 0.0, 1.0)));
    }
  }
}

void GrassBlades(cairo_t* cr, const TileTheme& t, int seed, int count) {
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(Noise(i, 1, seed) * kTile);
    const int y = static_cast<int>(Noise(i, 2, seed) * kTile);
    const Colour blade = Noise(i, 3, seed) > 0.5 ? Lighter(t.floorBase, 0.25) : Darker(t.floorAlt, 0.2);
    Pixel(cr, x, y, blade);
    Pixel(cr, x, (y + 1) % kTile, blade);
    Pixel(cr, (x + 1) % kTile, (y + kTile - 1) % kTile, blade);
  }
}

void Speckles(cairo_t* cr, Colour c, int seed, int count, double alpha = 1.0) {
  for (int i = 0; i < count; ++i) {
    Pixel(cr, static_cast<int>(Noise(i, 7, seed) * kTile), static_cast<int>(Noise(i, 8, seed) * kTile), c, alpha);
  }
}

void PlateGround(cairo_t* cr, const TileTheme& t, bool split) {
  FillRect(cr, 0, 0, kTile, kTile, t.floorBase);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      if (Noise(x, y, t.seed) > 0.85) Pixel(cr, x, y, t.floorAlt, 0.6);
    }
  }
  // Seams on the top and left edges only: tiled, every plate gets one seam on each side.
  FillRect(cr, 0, 0, kTile, 1, Darker(t.floorBase, 0.45));
  FillRect(cr, 0, 0, 1, kTile, Darker(t.floorBase, 0.45));
  FillRect(cr, 1, 1, kTile - 1, 1, Lighter(t.floorBase, 0.2));
  FillRect(cr, 1, 1, 1, kTile - 1, Lighter(t.floorBase, 0.2));
  if (split) {
    FillRect(cr, 16, 1, 1, kTile - 1, Darker(t.floorBase, 0.35));
    FillRect(cr, 17, 1, 1, kTile - 1, Lighter(t.floorBase, 0.15));
  }
  for (int cx : {4, 28}) {
    for (int cy : {4, 28}) {
      FillEllipse(cr, cx, cy, 1.5, 1.5, Darker(t.floorBase, 0.4));
      Pixel(cr, cx - 1, cy - 1, Lighter(t.floorBase, 0.4));
    }
  }
}

void NeonGround(cairo_t* cr, const TileTheme& t, bool dense) {
  FillRect(cr, 0, 0, kTile, kTile, t.floorBase);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      if (Noise(x, y, t.seed) > 0.9) Pixel(cr, x, y, t.floorAlt);
    }
  }
  FillRect(cr, 0, 0, kTile, 1, t.floorAccent, 0.9);
  FillRect(cr, 0, 0, 1, kTile, t.floorAccent, 0.9);
  FillRect(cr, 0, 1, kTile, 1, t.floorAccent, 0.3);
  FillRect(cr, 1, 0, 1, kTile, t.floorAccent, 0.3);
  if (dense) {
    FillRect(cr, 0, 16, kTile, 1, t.floorAccent, 0.45);
    FillRect(cr, 16, 0, 1, kTile, t.floorAccent, 0.45);
  }
}

void BoardGround(cairo_t* cr, const TileTheme& t, int seed) {
  // Four planks of eight pixels, butt joints staggered from row to row.
  for (int plank = 0; plank < 4; ++plank) {
    const Colour wood = Mix(t.floorBase, t.floorAlt, Noise(plank, 0, seed));
    FillRect(cr, 0, plank * 8, kTile, 8, wood);
    for (int x = 0; x < kTile; ++x) {
      for (int y = 1; y < 7; ++y) {
        const double grain = std::sin((x * 0.35) + plank * 2.1 + std::sin(y * 1.3 + plank) * 1.5);
        if (grain > 0.85) Pixel(cr, x, plank * 8 + y, Darker(wood, 0.15));
      }
    }
    FillRect(cr, 0, plank * 8 + 7, kTile, 1, Darker(t.floorBase, 0.5));
    FillRect(cr, 0, plank * 8, kTile, 1, Lighter(wood, 0.15));
    const int joint = (plank * 13 + seed * 5) % kTile;
    FillRect(cr, joint, plank * 8, 1, 7, Darker(t.floorBase, 0.5));
  }
}

void CobbleGround(cairo_t* cr, const TileTheme& t, int seed) {
  FillRect(cr, 0, 0, kTile, kTile, Darker(t.floorAlt, 0.35));
  // Two rows of three stones per tile, the second row offset by half a stone; stones crossing the
  // tile edge are drawn at both ends so the tile repeats.
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double width = kTile / 3.0;
      const double x = column * width + (row == 1 ? width / 2 : 0);
      const double y = row * 16;
      const Colour stone = Mix(t.floorBase, t.floorAlt, Noise(row, column, seed));
      for (double shift : {0.0, -static_cast<double>(kTile)}) {
        PathRoundedRect(cr, x + 1 + shift, y + 1, width - 2, 14, 4);
        SetColour(cr, stone);
        cairo_fill(cr);
        FillRect(cr, x + 3 + shift, y + 2, width - 6, 2, Lighter(stone, 0.2));
      }
    }
  }
}

void MarbleGround(cairo_t* cr, const TileTheme& t, int seed) {
  const Colour light = t.floorBase;
  const Colour dark = t.floorAlt;
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      const bool lightSquare = ((x / 16) + (y / 16)) % 2 == 0;
      const Colour base = lightSquare ? light : dark;
      const double vein = std::sin((x + y) * 0.4 + TiledNoise(x, y, 8, kTile, seed) * 6);
      Pixel(cr, x, y, vein > 0.92 ? Darker(base, 0.15) : base);
    }
  }
  FillRect(cr, 0, 0, kTile, 1, Darker(dark, 0.3), 0.5);
  FillRect(cr, 0, 0, 1, kTile, Darker(dark, 0.3), 0.5);
}

void ConcreteGround(cairo_t* cr, const TileTheme& t, int seed) {
  NoiseGround(cr, t, seed, 0.6);
  Speckles(cr, Darker(t.floorBase, 0.3), seed + 3, 20);
  FillRect(cr, 0, 0, kTile, 1, Darker(t.floorBase, 0.3));
  FillRect(cr, 0, 0, 1, kTile, Darker(t.floorBase, 0.3));
}

void CrystalGround(cairo_t* cr, const TileTheme& t, int seed) {
  NoiseGround(cr, t, seed, 0.8);
  for (int i = 0; i < 3; ++i) {
    const double x = 4 + Noise(i, 4, seed) * 22;
    const double y = 4 + Noise(i, 5, seed) * 22;
    cairo_move_to(cr, x, y - 3);
    cairo_line_to(cr, x + 2, y);
    cairo_line_to(cr, x, y + 3);
    cairo_line_to(cr, x - 2, y);
    cairo_close_path(cr);
    SetColour(cr, t.floorAccent, 0.8);
    cairo_fill(cr);
  }
}

void BasaltGround(cairo_t* cr, const TileTheme& t, int seed, bool cracks) {
  NoiseGround(cr, t, seed, 0.9);
  if (!cracks) return;
  // A glowing crack that enters and leaves on opposite edges at the same height, so it tiles.
  cairo_move_to(cr, 0, 20);
  cairo_curve_to(cr, 8, 12 + Noise(1, 1, seed) * 8, 20, 26, kTile, 20);
  SetColour(cr, Darker(t.floorAccent, 0.4));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  cairo_move_to(cr, 0, 20);
  cairo_curve_to(cr, 8, 12 + Noise(1, 1, seed) * 8, 20, 26, kTile, 20);
  SetColour(cr, t.floorAccent);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
}

// The theme's ground, variant 0 plain .. 2 more detailed.
void Ground(cairo_t* cr, const TileTheme& t, int variant) {
  const int seed = t.seed * 31 + variant;
  switch (t.floor) {
    case FloorKind::Plates:
      PlateGround(cr, t, variant == 2);
      if (variant == 1) {
        cairo_move_to(cr, 8, 22);
        cairo_line_to(cr, 20, 14);
        SetColour(cr, Lighter(t.floorBase, 0.3), 0.7);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      break;
    case FloorKind::Grass:
      NoiseGround(cr, t, t.seed * 31, 0.5);
      GrassBlades(cr, t, seed, 10 + 14 * variant);
      break;
    case FloorKind::Sand:
      NoiseGround(cr, t, t.seed * 31, 0.35);
      Speckles(cr, Darker(t.floorAlt, 0.15), seed, 6 + 10 * variant);
      if (variant == 2) {
        for (int i = 0; i < 2; ++i) {
          cairo_move_to(cr, 0, 10 + 12 * i);
          cairo_curve_to(cr, 10, 7 + 12 * i, 22, 13 + 12 * i, kTile, 10 + 12 * i);
          SetColour(cr, Darker(t.floorAlt, 0.1), 0.6);
          cairo_set_line_width(cr, 1);
          cairo_stroke(cr);
        }
      }
      break;
    case FloorKind::Snow:
      NoiseGround(cr, t, t.seed * 31, 0.4);
      Speckles(cr, Hex(0xffffff), seed, 8 + 8 * variant);
      if (variant >= 1) Speckles(cr, t.floorAccent, seed + 9, 3 * variant, 0.6);
      break;
    case FloorKind::Basalt:
      BasaltGround(cr, t, t.seed * 31, variant == 2);
      if (variant == 1) Speckles(cr, t.floorAccent, seed, 6, 0.8);
      break;
    case FloorKind::Boards:
      BoardGround(cr, t, t.seed + variant * 3);
      if (variant == 2) Speckles(cr, Darker(t.floorBase, 0.4), seed, 8);
      break;
    case FloorKind::NeonGrid:
      NeonGround(cr, t, variant == 2);
      if (variant == 1) Speckles(cr, Lighter(t.floorAccent, 0.3), seed, 5, 0.7);
      break;
    case FloorKind::Earth:
      NoiseGround(cr, t, t.seed * 31, 0.6);
      Speckles(cr, Darker(t.floorAlt, 0.3), seed, 10 + 6 * variant);
      if (variant >= 1) {
        for (int i = 0; i < 2 * variant; ++i) {
          const double x = 4 + Noise(i, 6, seed) * 24;
          const double y = 4 + Noise(i, 7, seed) * 24;
          FillEllipse(cr, x, y, 2.5, 1.5, Noise(i, 8, seed) > 0.5 ? t.floorAccent : Hex(0xc08a30));
        }
      }
      break;
    case FloorKind::Cobbles:
      CobbleGround(cr, t, t.seed + variant);
      if (variant == 2) Speckles(cr, t.floorAccent, seed, 12);
      break;
    case FloorKind::Rock:
      NoiseGround(cr, t, t.seed * 31, 0.9);
      Speckles(cr, Darker(t.floorAlt, 0.3), seed, 12 + 8 * variant);
      break;
    case FloorKind::Marble:
      MarbleGround(cr, t, t.seed + variant);
      break;
    case FloorKind::Concrete:
      ConcreteGround(cr, t, t.seed * 31 + variant);
      if (variant == 2) {
        cairo_move_to(cr, 6, 4);
        cairo_line_to(cr, 12, 14);
        cairo_line_to(cr, 10, 24);
        SetColour(cr, Darker(t.floorBase, 0.5));
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      break;
    case FloorKind::Crystal:
      CrystalGround(cr, t, t.seed * 31 + variant);
      break;
  }
}

// Floor variant 3: a marked tile (the theme's emblem, plate, rug or tuft).
void MarkedGround(cairo_t* cr, const TileTheme& t) {
  Ground(cr, t, 0);
  switch (t.floor) {
    case FloorKind::Plates:
    case FloorKind::Concrete:
      // Hazard stripes.
      cairo_save(cr);
      cairo_rectangle(cr, 4, 4, 24, 24);
      cairo_clip(cr);
      FillRect(cr, 4, 4, 24, 24, t.floorAccent);
      for (int i = -32; i < 32; i += 8) {
        cairo_move_to(cr, i, 32);
        cairo_line_to(cr, i + 32, 0);
        cairo_line_to(cr, i + 36, 0);
        cairo_line_to(cr, i + 4, 32);
        cairo_close_path(cr);
      }
      SetColour(cr, Hex(0x202020));
      cairo_fill(cr);
      cairo_restore(cr);
      break;
    case FloorKind::NeonGrid:
    case FloorKind::Crystal:
      cairo_arc(cr, 16, 16, 9, 0, 2 * M_PI);
      SetColour(cr, t.floorAccent);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      FillEllipse(cr, 16, 16, 3, 3, Lighter(t.floorAccent, 0.5));
      break;
    case FloorKind::Boards:
    case FloorKind::Marble:
      PathRoundedRect(cr, 4, 4, 24, 24, 3);
      FillOutlinedWith(cr, Hex(0xa02830), t.floorAccent, 2);
      FillRect(cr, 8, 15, 16, 2, t.floorAccent);
      break;
    default:
      // A tuft of flowers or pebbles, kept inside the tile.
      for (int i = 0; i < 5; ++i) {
        const double angle = i * 2 * M_PI / 5;
        FillEllipse(cr, 16 + 5 * std::cos(angle), 16 + 5 * std::sin(angle), 3, 3, t.floorAccent);
      }
      FillEllipse(cr, 16, 16, 2.5, 2.5, Lighter(t.floorAccent, 0.6));
      break;
  }
}

// ---- Walls --------------------------------------------------------------------------------------

// The flat top of a wall mass: lighter than any floor of its theme, edged and patterned.
void WallTop(cairo_t* cr, const TileTheme& t, bool litNorthEdge) {
  const Colour top = t.wallTop;
  switch (t.wall) {
    case WallKind::Hedge:
    case WallKind::DarkHedge:
      FillRect(cr, 0, 0, kTile, kTile, top);
      for (int i = 0; i < 26; ++i) {
        const double x = Noise(i, 1, t.seed) * kTile;
        const double y = Noise(i, 2, t.seed) * kTile;
        for (double dx : {0.0, -32.0, 32.0}) {
          for (double dy : {0.0, -32.0, 32.0}) {
            FillEllipse(cr, x + dx, y + dy, 4, 3, Noise(i, 3, t.seed) > 0.5 ? Lighter(top, 0.2) : Darker(top, 0.2));
          }
        }
      }
      break;
    case WallKind::Glass:
    case WallKind::Armour:
    case WallKind::Bulkhead:
    case WallKind::RustPlate:
      FillRect(cr, 0, 0, kTile, kTile, top);
      for (int y = 3; y < kTile; y += 4) FillRect(cr, 0, y, kTile, 1, Darker(top, 0.2));
      FillRect(cr, 0, 0, kTile, 1, Lighter(top, 0.25));
      if (t.wall == WallKind::Glass || t.wall == WallKind::Armour) {
        FillRect(cr, 15, 0, 2, kTile, t.wallAccent, 0.8);
      }
      break;
    default: {
      // Slabs: a 16-pixel grid of stones with lit upper edges.
      for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 2; ++column) {
          const Colour slab = Mix(top, Darker(top, 0.2), Noise(row, column, t.seed));
          FillRect(cr, column * 16, row * 16, 16, 16, slab);
          FillRect(cr, column * 16, row * 16, 16, 1, Lighter(slab, 0.3));
          FillRect(cr, column * 16, row * 16, 1, 16, Lighter(slab, 0.15));
          FillRect(cr, column * 16, row * 16 + 15, 16, 1, Darker(slab, 0.3));
          FillRect(cr, column * 16 + 15, row * 16, 1, 16, Darker(slab, 0.3));
        }
      }
      if (t.wall == WallKind::MarbleTrim) FillRect(cr, 0, 15, kTile, 2, t.wallAccent);
      if (t.wall == WallKind::CrystalWall) Speckles(cr, t.wallAccent, t.seed, 10);
      if (t.wall == WallKind::Shrine) FillRect(cr, 0, 0, kTile, kTile, Hex(0x5a3030), 0.25);
      break;
    }
  }
  if (litNorthEdge) {
    FillRect(cr, 0, 0, kTile, 3, Lighter(top, 0.5));
    FillRect(cr, 0, 3, kTile, 1, Darker(top, 0.2));
  }
}

// The front of a wall: darker than its top, with a pattern that shows its material, a lit rim where
// it meets the top and a dark foot where it meets the floor.
void WallFace(cairo_t* cr, const TileTheme& t, double top, bool detail) {
  const double height = kTile - top;
  const Colour face = t.wallFace;
  FillRect(cr, 0, top, kTile, height, face);
  cairo_save(cr);
  cairo_rectangle(cr, 0, top, kTile, height);
  cairo_clip(cr);
  switch (t.wall) {
    case WallKind::Brick:
    case WallKind::Sandstone:
    case WallKind::Stone: {
      const int courseHeight = t.wall == WallKind::Brick ? 6 : 10;
      const int brickWidth = t.wall == WallKind::Brick ? 16 : 16;
      int course = 0;
      for (double y = top; y < kTile; y += courseHeight, ++course) {
        const int offset = (course % 2) * brickWidth / 2;
        for (int x = -brickWidth + offset; x < kTile; x += brickWidth) {
          const Colour brick = Mix(face, Lighter(face, 0.25), Noise(x + 40, course, t.seed));
          FillRect(cr, x + 1, y + 1, brickWidth - 1, courseHeight - 1, brick);
          FillRect(cr, x + 1, y + 1, brickWidth - 1, 1, Lighter(brick, 0.2));
        }
        FillRect(cr, 0, y, kTile, 1, Darker(face, 0.45));
      }
      break;
    }
    case WallKind::Ice:
      for (int i = 0; i < 3; ++i) {
        cairo_move_to(cr, 4 + i * 10, top + 3);
        cairo_line_to(cr, 8 + i * 10, top + 3);
        cairo_line_to(cr, 2 + i * 10, kTile - 3);
        SetColour(cr, Lighter(face, 0.6), 0.8);
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
      }
      break;
    case WallKind::Shrine:
      // Vermilion posts at the tile edges with white plaster between and a dark sill.
      FillRect(cr, 0, top, kTile, height, t.wallAccent);
      FillRect(cr, 0, top, 5, height, face);
      FillRect(cr, 27, top, 5, height, face);
      FillRect(cr, 0, top, kTile, 4, face);
      FillRect(cr, 0, top + 4, kTile, 1, Darker(face, 0.4));
      break;
    case WallKind::Glass:
      FillRect(cr, 2, top + 3, 12, height - 8, Mix(face, t.wallAccent, 0.15));
      FillRect(cr, 18, top + 3, 12, height - 8, Mix(face, t.wallAccent, 0.15));
      FillRect(cr, 0, top + 1, kTile, 1, t.wallAccent);
      FillRect(cr, 3, top + 4, 2, height - 12, Hex(0xffffff), 0.3);
      break;
    case WallKind::Hedge:
    case WallKind::DarkHedge:
      for (int i = 0; i < 30; ++i) {
        const double x = Noise(i, 4, t.seed) * kTile;
        const double y = top + Noise(i, 5, t.seed) * height;
        for (double dx : {0.0, -32.0, 32.0}) {
          FillEllipse(cr, x + dx, y, 3.5, 3, Noise(i, 6, t.seed) > 0.5 ? Lighter(face, 0.2) : Darker(face, 0.3));
        }
      }
      break;
    case WallKind::Bulkhead:
    case WallKind::Armour:
    case WallKind::RustPlate:
      for (int x = 0; x < kTile; x += 8) {
        FillRect(cr, x, top, 1, height, Darker(face, 0.4));
        FillRect(cr, x + 1, top, 1, height, Lighter(face, 0.2));
      }
      FillRect(cr, 0, kTile - 8, kTile, 3, t.wallAccent, t.wall == WallKind::RustPlate ? 0.5 : 0.9);
      if (t.wall == WallKind::RustPlate) Speckles(cr, Hex(0xa05020), t.seed, 25);
      break;
    case WallKind::Obsidian:
    case WallKind::RoughRock:
    case WallKind::Coral:
    case WallKind::CrystalWall:
      for (int y = static_cast<int>(top); y < kTile; ++y) {
        for (int x = 0; x < kTile; ++x) {
          const double n = TiledNoise(x, y, 6, kTile, t.seed + 5);
          if (n > 0.62) Pixel(cr, x, y, Lighter(face, 0.25));
          if (n < 0.3) Pixel(cr, x, y, Darker(face, 0.3));
        }
      }
      if (t.wall == WallKind::Obsidian) {
        cairo_move_to(cr, 5, kTile);
        cairo_line_to(cr, 10, top + height * 0.5);
        cairo_line_to(cr, 8, top + 2);
        SetColour(cr, t.wallAccent, 0.9);
        cairo_set_line_width(cr, 1);
        cairo_stroke(cr);
      }
      if (t.wall == WallKind::CrystalWall) {
        for (int i = 0; i < 3; ++i) {
          cairo_move_to(cr, 4 + i * 10, kTile);
          cairo_line_to(cr, 8 + i * 10, top + 2);
          cairo_line_to(cr, 12 + i * 10, kTile);
          SetColour(cr, Lighter(face, 0.4), 0.9);
          cairo_fill(cr);
        }
      }
      break;
    case WallKind::MarbleTrim:
      for (int x = 2; x < kTile; x += 10) {
        FillRect(cr, x, top + 4, 6, height - 8, Lighter(face, 0.4));
        FillRect(cr, x + 5, top + 4, 1, height - 8, Darker(face, 0.2));
      }
      FillRect(cr, 0, top + 1, kTile, 2, t.wallAccent);
      break;
  }
  if (detail) {
    switch (t.wall) {
      case WallKind::Hedge:
      case WallKind::DarkHedge:
      case WallKind::Shrine:
        // A hanging lantern.
        FillRect(cr, 15, top + 2, 2, 4, Hex(0x202020));
        PathRoundedRect(cr, 11, top + 6, 10, 12, 4);
        FillOutlinedWith(cr, Hex(0xffe080), Hex(0x803010), 1.5);
        FillRect(cr, 11, top + 11, 10, 1, Hex(0xc04020));
        break;
      case WallKind::Bulkhead:
      case WallKind::RustPlate:
      case WallKind::Armour:
        // A vent.
        PathRoundedRect(cr, 7, top + 4, 18, 12, 2);
        FillOutlined(cr, Darker(face, 0.5));
        for (int y = 0; y < 4; ++y) FillRect(cr, 9, top + 6 + y * 3, 14, 1, Lighter(face, 0.2));
        break;
      default:
        // A window with a warm light.
        PathRoundedRect(cr, 10, top + 3, 12, 14, 5);
        FillOutlinedWith(cr, Hex(0x304060), Darker(face, 0.6), 2);
        FillRect(cr, 12, top + 6, 3, 5, Hex(0xa0c8ff), 0.7);
        break;
    }
  }
  cairo_restore(cr);
  // Rim along the edge of the top, foot shadow at the bottom.
  FillRect(cr, 0, top, kTile, 2, Lighter(t.wallTop, 0.3));
  FillRect(cr, 0, top + 2, kTile, 1, Darker(face, 0.5));
  FillRect(cr, 0, kTile - 2, kTile, 2, Darker(face, 0.6));
}

// A one-cell wall: its top above, its face below.
void WallBlock(cairo_t* cr, const TileTheme& t, bool variant) {
  WallTop(cr, t, true);
  WallFace(cr, t, 14, variant);
  FillRect(cr, 0, 0, 1, kTile, Darker(t.wallFace, 0.5));
  FillRect(cr, kTile - 1, 0, 1, kTile, Darker(t.wallFace, 0.5));
}

void ShadowedGround(cairo_t* cr, const TileTheme& t, bool corner) {
  Ground(cr, t, 0);
  cairo_pattern_t* shade = cairo_pattern_create_linear(0, 0, 0, 12);
  cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.55);
  cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
  cairo_rectangle(cr, 0, 0, kTile, 12);
  cairo_set_source(cr, shade);
  cairo_fill(cr);
  cairo_pattern_destroy(shade);
  if (corner) {
    shade = cairo_pattern_create_linear(0, 0, 10, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_rectangle(cr, 0, 0, 10, kTile);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
  }
}

// ---- Obstacles ----------------------------------------------------------------------------------

void Obstacle(cairo_t* cr, const TileTheme& t, ObstacleKind kind) {
  Ground(cr, t, 0);
  FillEllipse(cr, 17, 26, 13, 5, Hex(0x000000), 0.35);
  switch (kind) {
    case ObstacleKind::Crate:
      PathRoundedRect(cr, 3, 4, 26, 24, 2);
      FillOutlinedWith(cr, Hex(0xb07a40), Hex(0x4a2a10), 2);
      FillRect(cr, 4, 5, 24, 7, Hex(0xd09a58));
      cairo_move_to(cr, 5, 13);
      cairo_line_to(cr, 27, 26);
      cairo_move_to(cr, 27, 13);
      cairo_line_to(cr, 5, 26);
      SetColour(cr, Hex(0x6a4020));
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      break;
    case ObstacleKind::Barrel:
      PathRoundedRect(cr, 6, 3, 20, 26, 6);
      FillOutlinedWith(cr, Mix(t.wallAccent, Hex(0x606060), 0.5), Hex(0x202020), 2);
      FillEllipse(cr, 16, 7, 8, 3.5, Lighter(Mix(t.wallAccent, Hex(0x606060), 0.5), 0.3));
      FillRect(cr, 6, 14, 20, 2, Hex(0x303030));
      FillRect(cr, 6, 22, 20, 2, Hex(0x303030));
      break;
    case ObstacleKind::Pillar:
      PathRoundedRect(cr, 7, 2, 18, 28, 2);
      FillOutlined(cr, t.wallTop);
      FillRect(cr, 5, 2, 22, 5, Lighter(t.wallTop, 0.2));
      FillRect(cr, 5, 25, 22, 5, Darker(t.wallTop, 0.15));
      for (int x = 10; x < 24; x += 4) FillRect(cr, x, 8, 1, 16, Darker(t.wallTop, 0.3));
      break;
    case ObstacleKind::Rock:
      cairo_move_to(cr, 3, 26);
      cairo_line_to(cr, 5, 12);
      cairo_line_to(cr, 13, 4);
      cairo_line_to(cr, 24, 6);
      cairo_line_to(cr, 30, 16);
      cairo_line_to(cr, 28, 27);
      cairo_close_path(cr);
      FillOutlined(cr, Mix(t.wallTop, Hex(0x808080), 0.4), 2);
      cairo_move_to(cr, 13, 5);
      cairo_line_to(cr, 14, 16);
      cairo_line_to(cr, 29, 17);
      SetColour(cr, Hex(0x000000), 0.25);
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      FillEllipse(cr, 10, 12, 3, 2, Hex(0xffffff), 0.35);
      break;
    case ObstacleKind::Bush:
      for (int i = 0; i < 7; ++i) {
        const double angle = i * 2 * M_PI / 7;
        FillEllipse(cr, 16 + 8 * std::cos(angle), 15 + 7 * std::sin(angle), 7, 6, Hex(0x2e7a30));
      }
      FillEllipse(cr, 16, 15, 9, 8, Hex(0x3e9a3e));
      FillEllipse(cr, 12, 11, 2, 2, Hex(0xe05060));
      FillEllipse(cr, 20, 17, 2, 2, Hex(0xe05060));
      FillEllipse(cr, 15, 20, 2, 2, Hex(0xe05060));
      break;
    case ObstacleKind::Lantern:
      PathRoundedRect(cr, 10, 20, 12, 9, 1);
      FillOutlined(cr, Hex(0x8a8a84));
      PathRoundedRect(cr, 8, 8, 16, 13, 3);
      FillOutlinedWith(cr, Hex(0xffe890), Hex(0x6a3010), 2);
      cairo_move_to(cr, 4, 9);
      cairo_line_to(cr, 16, 2);
      cairo_line_to(cr, 28, 9);
      cairo_close_path(cr);
      FillOutlined(cr, Hex(0x7a7a74));
      break;
    case ObstacleKind::Pylon:
      PathRoundedRect(cr, 8, 6, 16, 22, 3);
      FillOutlined(cr, Darker(t.wallTop, 0.1), 2);
      FillRect(cr, 10, 10, 12, 3, t.wallAccent);
      FillRect(cr, 10, 18, 12, 3, t.wallAccent);
      FillEllipse(cr, 16, 5, 4, 4, Lighter(t.wallAccent, 0.4));
      break;
    case ObstacleKind::Stump:
      PathRoundedRect(cr, 5, 8, 22, 20, 6);
      FillOutlinedWith(cr, Hex(0x7a5030), Hex(0x3a2010), 2);
      FillEllipse(cr, 16, 10, 10, 5, Hex(0xd8a868));
      cairo_arc(cr, 16, 10, 5, 0, 2 * M_PI);
      SetColour(cr, Hex(0x9a6a38));
      cairo_set_line_width(cr, 1);
      cairo_stroke(cr);
      break;
    case ObstacleKind::Crystal:
      for (int i = 0; i < 3; ++i) {
        const double x = 9 + i * 7;
        const double h = 20 - std::abs(i - 1) * 6;
        cairo_move_to(cr, x - 5, 28);
        cairo_line_to(cr, x - 4, 28 - h);
        cairo_line_to(cr, x, 24 - h - 4);
        cairo_line_to(cr, x + 4, 28 - h);
        cairo_line_to(cr, x + 5, 28);
        cairo_close_path(cr);
        FillOutlined(cr, Mix(t.wallTop, t.wallAccent, 0.3), 1.5);
        FillRect(cr, x - 2, 30 - h, 1.5, h - 6, Hex(0xffffff), 0.6);
      }
      break;
  }
}

// ---- Extra floors -------------------------------------------------------------------------------

void WornGround(cairo_t* cr, const TileTheme& t) {
  Ground(cr, t, 0);
  for (int i = 0; i < 4; ++i) {
    FillEllipse(cr, 6 + Noise(i, 1, t.seed + 50) * 20, 6 + Noise(i, 2, t.seed + 50) * 20, 5, 3,
                Darker(t.floorBase, 0.25), 0.35);
  }
}

void DebrisGround(cairo_t* cr, const TileTheme& t) {
  Ground(cr, t, 0);
  for (int i = 0; i < 6; ++i) {
    const double x = 4 + Noise(i, 3, t.seed + 60) * 24;
    const double y = 4 + Noise(i, 4, t.seed + 60) * 24;
    PathEllipse(cr, x, y, 2 + Noise(i, 5, t.seed) * 1.5, 1.5);
    FillOutlined(cr, Mix(t.floorAlt, Hex(0x909090), 0.5), 0.8);
  }
}

void DrainGround(cairo_t* cr, const TileTheme& t) {
  Ground(cr, t, 0);
  const bool natural = t.floor == FloorKind::Grass || t.floor == FloorKind::Sand || t.floor == FloorKind::Earth ||
                       t.floor == FloorKind::Snow || t.floor == FloorKind::Rock;
  if (natural) {
    // A puddle.
    PathEllipse(cr, 16, 17, 11, 7);
    FillOutlinedWith(cr, Hex(0x4a7ab0), Darker(t.floorAlt, 0.3), 1.5);
    FillEllipse(cr, 12, 15, 4, 1.5, Hex(0xc0e0ff), 0.7);
  } else {
    PathRoundedRect(cr, 6, 6, 20, 20, 2);
    FillOutlined(cr, Hex(0x2a2a2e), 2, 0.3);
    for (int x = 9; x < 25; x += 4) FillRect(cr, x, 8, 2, 16, Hex(0x707078));
  }
}

void LargeMarking(cairo_t* cr, const TileTheme& t) {
  Ground(cr, t, 0);
  cairo_arc(cr, 16, 16, 12, 0, 2 * M_PI);
  SetColour(cr, t.floorAccent, 0.85);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  // A five-pointed star inside the ring.
  for (int i = 0; i < 5; ++i) {
    const double angle = -M_PI / 2 + i * 4 * M_PI / 5;
    const double x = 16 + 8 * std::cos(angle);
    const double y = 16 + 8 * std::sin(angle);
    if (i == 0) {
      cairo_move_to(cr, x, y);
    } else {
      cairo_line_to(cr, x, y);
    }
  }
  cairo_close_path(cr);
  SetColour(cr, t.floorAccent, 0.85);
  cairo_fill(cr);
}

void PaintThemeRows(cairo_t* cr, const TileTheme& t, int row) {
  const int mainRow = row;
  const int extraRow = row + 8;
  auto at = [&](int column, int sheetRow, auto paint) {
    InCell(cr, column * kTile, sheetRow * kTile, kTile, kTile, paint);
  };
  at(0, mainRow, [&] { Ground(cr, t, 0); });
  at(1, mainRow, [&] { Ground(cr, t, 1); });
  at(2, mainRow, [&] { Ground(cr, t, 2); });
  at(3, mainRow, [&] { MarkedGround(cr, t); });
  at(4, mainRow, [&] { WallTop(cr, t, false); });
  at(5, mainRow, [&] { WallFace(cr, t, 0, false); });
  at(6, mainRow, [&] { WallBlock(cr, t, false); });
  at(7, mainRow, [&] { ShadowedGround(cr, t, false); });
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
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
  for (int row = 0; row < 8; ++row) PaintThemeRows(cr, kThemes[firstTheme + row], row);
}

}  // namespace

void PaintOrbwalkTiles(cairo_t* cr) { PaintTileSheet(cr, 0); }
void PaintSkwdTiles(cairo_t* cr) { PaintTileSheet(cr, 8); }

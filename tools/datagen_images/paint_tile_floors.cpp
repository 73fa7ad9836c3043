// The tiles' floors: each theme's ground in three variants, its marked tile and the extras' floors.
#include <algorithm>
#include <cmath>

#include "tile_theme.h"

// Every pixel-level floor detail goes through this one-unit square at integer coordinates.
void Pixel(cairo_t* cr, int x, int y, Colour c, double alpha) { FillRect(cr, x, y, 1, 1, c, alpha); }

void Speckles(cairo_t* cr, Colour c, int seed, int count, double alpha) {
  for (int i = 0; i < count; ++i) {
    // Each speckle takes its x from Noise(i, 7, seed) and its y from Noise(i, 8, seed), each
    // scaled by kTile and truncated. The pattern depends only on the index and the seed.
    Pixel(cr, static_cast<int>(Noise(i, 7, seed) * kTile), static_cast<int>(Noise(i, 8, seed) * kTile), c, alpha);
  }
}

namespace {

// ---- Floors -------------------------------------------------------------------------------------
// Every floor repeats every 32 pixels in both directions, and the variants of a theme share its
// ground, so any mix of them joins without seams.

void NoiseGround(cairo_t* cr, const TileTheme& t, int seed, double contrast) {
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      // The mix is 60% noise that repeats every kTile pixels and 40% per-pixel noise. Contrast
      // stretches the result around 0.5: n 0.7 gives 0.7 at contrast 0.5 and 0.86 at contrast 0.9.
      // The clamp keeps the Mix weight between 0 and 1.
      const double n = 0.6 * TiledNoise(x, y, 8, kTile, seed) + 0.4 * Noise(x, y, seed + 1);
      Pixel(cr, x, y, Mix(t.floorBase, t.floorAlt, std::clamp(0.5 + (n - 0.5) * 2 * contrast, 0.0, 1.0)));
    }
  }
}

void GrassBlades(cairo_t* cr, const TileTheme& t, int seed, int count) {
  for (int i = 0; i < count; ++i) {
    const int x = static_cast<int>(Noise(i, 1, seed) * kTile);
    const int y = static_cast<int>(Noise(i, 2, seed) * kTile);
    // The third noise value splits the blades between a lighter base shade and a darker alternate
    // shade.
    const Colour blade = Noise(i, 3, seed) > 0.5 ? Lighter(t.floorBase, 0.25) : Darker(t.floorAlt, 0.2);
    Pixel(cr, x, y, blade);
    // Each blade is three pixels: (x, y), the one below, and one up and to the right. Coordinates
    // wrap modulo kTile, so a blade at y 0 puts its third pixel on row 31.
    Pixel(cr, x, (y + 1) % kTile, blade);
    Pixel(cr, (x + 1) % kTile, (y + kTile - 1) % kTile, blade);
  }
}

void PlateGround(cairo_t* cr, const TileTheme& t, bool split) {
  FillRect(cr, 0, 0, kTile, kTile, t.floorBase);
  for (int y = 0; y < kTile; ++y) {
    for (int x = 0; x < kTile; ++x) {
      // Only pixels whose noise exceeds 0.85 get a fleck, at 60% opacity.
      if (Noise(x, y, t.seed) > 0.85) Pixel(cr, x, y, t.floorAlt, 0.6);
    }
  }
  // Seams on the top and left edges only: tiled, every plate gets one seam on each side.
  FillRect(cr, 0, 0, kTile, 1, Darker(t.floorBase, 0.45));
  FillRect(cr, 0, 0, 1, kTile, Darker(t.floorBase, 0.45));
  FillRect(cr, 1, 1, kTile - 1, 1, Lighter(t.floorBase, 0.2));
  FillRect(cr, 1, 1, 1, kTile - 1, Lighter(t.floorBase, 0.2));
  if (split) {
    // The split groove repeats the edge bevel, dark at x 16 and light at x 17, so it reads as a
    // second seam.
    FillRect(cr, 16, 1, 1, kTile - 1, Darker(t.floorBase, 0.35));
    FillRect(cr, 17, 1, 1, kTile - 1, Lighter(t.floorBase, 0.15));
  }
  // Four rivets sit at (4, 4), (4, 28), (28, 4) and (28, 28), each with a highlight pixel up and
  // to its left.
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
  // Bright lines run only along the top and left edges, each with a fainter line inside. When
  // tiled, every cell is bordered on all four sides, as with the plate seams.
  FillRect(cr, 0, 0, kTile, 1, t.floorAccent, 0.9);
  FillRect(cr, 0, 0, 1, kTile, t.floorAccent, 0.9);
  FillRect(cr, 0, 1, kTile, 1, t.floorAccent, 0.3);
  FillRect(cr, 1, 0, 1, kTile, t.floorAccent, 0.3);
  if (dense) {
    // The dense variant adds midlines at 16, halving the grid spacing to 16 pixels.
    FillRect(cr, 0, 16, kTile, 1, t.floorAccent, 0.45);
    FillRect(cr, 16, 0, 1, kTile, t.floorAccent, 0.45);
  }
}

void BoardGround(cairo_t* cr, const TileTheme& t, int seed) {
  // Four planks of eight pixels, butt joints staggered from row to row.
  for (int plank = 0; plank < 4; ++plank) {
    // Each plank takes its own blend of the two floor colours from noise on its index.
    const Colour wood = Mix(t.floorBase, t.floorAlt, Noise(plank, 0, seed));
    FillRect(cr, 0, plank * 8, kTile, 8, wood);
    for (int x = 0; x < kTile; ++x) {
      for (int y = 1; y < 7; ++y) {
        // The grain is a sine along x, phased per plank and wobbled by row. Pixels where it
        // exceeds 0.85 are darkened.
        const double grain = std::sin((x * 0.35) + plank * 2.1 + std::sin(y * 1.3 + plank) * 1.5);
        if (grain > 0.85) Pixel(cr, x, plank * 8 + y, Darker(wood, 0.15));
      }
    }
    FillRect(cr, 0, plank * 8 + 7, kTile, 1, Darker(t.floorBase, 0.5));
    FillRect(cr, 0, plank * 8, kTile, 1, Lighter(wood, 0.15));
    // The butt joint moves 13 pixels per plank, plus 5 per seed step, wrapped to the tile. With
    // seed 2 the joints fall at 10, 23, 4 and 17.
    const int joint = (plank * 13 + seed * 5) % kTile;
    FillRect(cr, joint, plank * 8, 1, 7, Darker(t.floorBase, 0.5));
  }
}

void CobbleGround(cairo_t* cr, const TileTheme& t, int seed) {
  // The dark fill shows between the stones as mortar.
  FillRect(cr, 0, 0, kTile, kTile, Darker(t.floorAlt, 0.35));
  // Two rows of three stones per tile, the second row offset by half a stone; stones crossing the
  // tile edge are drawn at both ends so the tile repeats.
  for (int row = 0; row < 2; ++row) {
    for (int column = 0; column < 3; ++column) {
      const double width = kTile / 3.0;
      // Stones are 32/3 ≈ 10.67 wide. In the second row the offset pushes the last stone to x
      // 26.67, so it runs past the right edge.
      const double x = column * width + (row == 1 ? width / 2 : 0);
      const double y = row * 16;
      const Colour stone = Mix(t.floorBase, t.floorAlt, Noise(row, column, seed));
      // Each stone is drawn a second time, shifted left by a tile, so its overhang reappears at
      // the left edge, from 0 to about 4.33.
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
      // Alternating 16 x 16 squares make a two-by-two checker of the light and dark floor colours.
      const bool lightSquare = ((x / 16) + (y / 16)) % 2 == 0;
      const Colour base = lightSquare ? light : dark;
      // Veins appear where a diagonal sine, bent by tiled noise, exceeds 0.92.
      const double vein = std::sin((x + y) * 0.4 + TiledNoise(x, y, 8, kTile, seed) * 6);
      Pixel(cr, x, y, vein > 0.92 ? Darker(base, 0.15) : base);
    }
  }
  // Half-opaque seams on the top and left edges mark the slab joints.
  FillRect(cr, 0, 0, kTile, 1, Darker(dark, 0.3), 0.5);
  FillRect(cr, 0, 0, 1, kTile, Darker(dark, 0.3), 0.5);
}

void ConcreteGround(cairo_t* cr, const TileTheme& t, int seed) {
  NoiseGround(cr, t, seed, 0.6);
  // The seed + 3 keeps the speckle scatter apart from the noise seeds used by NoiseGround.
  Speckles(cr, Darker(t.floorBase, 0.3), seed + 3, 20);
  FillRect(cr, 0, 0, kTile, 1, Darker(t.floorBase, 0.3));
  FillRect(cr, 0, 0, 1, kTile, Darker(t.floorBase, 0.3));
}

void CrystalGround(cairo_t* cr, const TileTheme& t, int seed) {
  NoiseGround(cr, t, seed, 0.8);
  for (int i = 0; i < 3; ++i) {
    // Shard centres fall between 4 and 26. Each shard reaches 2 across and 3 up and down, so it
    // stays inside the tile.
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

}  // namespace

// The theme's ground, variant 0 plain .. 2 more detailed.
void Ground(cairo_t* cr, const TileTheme& t, int variant) {
  // For example, t.seed 3 and variant 2 give 95. Several kinds pass t.seed * 31 to their ground
  // instead, so all variants share the ground and only the details on top differ by variant.
  const int seed = t.seed * 31 + variant;
  switch (t.floor) {
    case FloorKind::Plates:
      // Variant 2 gets the split plate and variant 1 a light scratch; variant 0 is plain.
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
      // Blade counts are 10, 24 and 38 for variants 0 to 2.
      GrassBlades(cr, t, seed, 10 + 14 * variant);
      break;
    case FloorKind::Sand:
      NoiseGround(cr, t, t.seed * 31, 0.35);
      Speckles(cr, Darker(t.floorAlt, 0.15), seed, 6 + 10 * variant);
      // Ripples start and end at the same height, 10 and 22, so they continue across neighbouring
      // tiles.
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
      // Accent speckles appear only from variant 1 on: 3 for variant 1 and 6 for variant 2.
      if (variant >= 1) Speckles(cr, t.floorAccent, seed + 9, 3 * variant, 0.6);
      break;
    case FloorKind::Basalt:
      BasaltGround(cr, t, t.seed * 31, variant == 2);
      if (variant == 1) Speckles(cr, t.floorAccent, seed, 6, 0.8);
      break;
    case FloorKind::Boards:
      // Here the variant changes the seed of the boards themselves, so plank colours and joints
      // differ between variants.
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
        // Variant 1 gets 2 clods and variant 2 gets 4.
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
  // Each marked tile is variant 0 of the ground with an emblem laid over it.
  Ground(cr, t, 0);
  switch (t.floor) {
    case FloorKind::Plates:
    case FloorKind::Concrete:
      // Hazard stripes.
      cairo_save(cr);
      // The clip keeps the stripes within the 24 x 24 square, and the restore drops the clip
      // afterwards.
      cairo_rectangle(cr, 4, 4, 24, 24);
      cairo_clip(cr);
      FillRect(cr, 4, 4, 24, 24, t.floorAccent);
      // Offsets -32 to 24 in steps of 8 give eight diagonal bands, each 4 wide. Together they
      // cover the clipped square and are filled as one path.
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
      // A ring of radius 9 with a bright centre dot.
      cairo_arc(cr, 16, 16, 9, 0, 2 * M_PI);
      SetColour(cr, t.floorAccent);
      cairo_set_line_width(cr, 2);
      cairo_stroke(cr);
      FillEllipse(cr, 16, 16, 3, 3, Lighter(t.floorAccent, 0.5));
      break;
    case FloorKind::Boards:
    case FloorKind::Marble:
      PathRoundedRect(cr, 4, 4, 24, 24, 3);
      // A filled square with an accent border and a bar across its middle.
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

// ---- Extra floors -------------------------------------------------------------------------------

void WornGround(cairo_t* cr, const TileTheme& t) {
  Ground(cr, t, 0);
  // Four translucent scuffs use a seed offset of 50, so they don't line up with the ground's own
  // noise.
  for (int i = 0; i < 4; ++i) {
    FillEllipse(cr, 6 + Noise(i, 1, t.seed + 50) * 20, 6 + Noise(i, 2, t.seed + 50) * 20, 5, 3,
                Darker(t.floorBase, 0.25), 0.35);
  }
}

void DebrisGround(cairo_t* cr, const TileTheme& t) {
  Ground(cr, t, 0);
  for (int i = 0; i < 6; ++i) {
    // Pebble positions use t.seed + 60, while each pebble's width uses t.seed.
    const double x = 4 + Noise(i, 3, t.seed + 60) * 24;
    const double y = 4 + Noise(i, 4, t.seed + 60) * 24;
    PathEllipse(cr, x, y, 2 + Noise(i, 5, t.seed) * 1.5, 1.5);
    FillOutlined(cr, Mix(t.floorAlt, Hex(0x909090), 0.5), 0.8);
  }
}

void DrainGround(cairo_t* cr, const TileTheme& t) {
  Ground(cr, t, 0);
  // Natural ground kinds get a puddle; built floors get a metal grate.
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
    // Grate bars at x 9, 13, 17 and 21, each 2 wide and running from y 8 to 24.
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
    // Stepping 144 degrees from the top (-π/2) visits every second point of a pentagon, so the
    // path traces a pentagram. Cairo's default winding fill rule also fills the pentagon in its
    // centre.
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

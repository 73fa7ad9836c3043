/*
 * Chooses each cell's floor tile value from its legend look, its neighbours and a hash of its
 * position. ThemeTile maps a theme and column to a sheet value. Walls pick top, face or block
 * tiles from the walls above and below. Ground picks a shadow under a wall, or otherwise a variant
 * weighted by the hash.
 */
#include "tiling.h"

#include <cstdint>

// Themes 0..7 use the sheet based at 0 and themes 8..15 the one based at 192. For example, theme 9
// with WallTop (4) and no extra row is row 1, giving 192 + 1 + 6 + 4 = 203. ObstacleTile (8) in
// theme 15's extra row gives 192 + 97 + 90 + 5 = 384, the largest value.
int ThemeTile(int theme, int column, bool extraRow) {
  const int sheetBase = theme < 8 ? 0 : 192;
  const int row = theme % 8 + (extraRow ? 8 : 0);
  // Each sheet is cut as a left block of columns 0..5 and a right block of columns 3..8.
  if (column < 6) return sheetBase + 1 + 6 * row + column;
  return sheetBase + 97 + 6 * row + (column - 3);
}

namespace {

// A fixed scatter, so that the same source always gives the same floor.
uint32_t CellHash(int x, int y) {
  uint32_t h = static_cast<uint32_t>(x) * 73856093u ^ static_cast<uint32_t>(y) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  return h;
}

bool IsWallLook(const MapSource& source, int x, int y) {
  // Cells beyond the grid count as walls, so edge cells are shaded and topped as if the wall went
  // on outward. Obstacles never count as walls here.
  if (x < 0 || y < 0 || x >= kGridCells || y >= kGridCells) return true;
  return source.At(x, y).look == Look::Wall;
}

int WallTile(const MapSource& source, int theme, int x, int y, uint32_t hash) {
  // A wall with wall below is a top, and it takes the extra-row top when nothing walls it above. A
  // wall with wall only above is a face, with the extra row on 1 hash in 9. A wall with neither is
  // a free block, with the extra row on half the hashes. On the bottom row the cell below is off
  // the grid, so that row is always tops.
  const bool wallAbove = IsWallLook(source, x, y - 1);
  const bool wallBelow = IsWallLook(source, x, y + 1);
  if (wallBelow) return ThemeTile(theme, WallTop, !wallAbove);  // the lit edge tops a mass
  if (wallAbove) return ThemeTile(theme, WallFace, hash % 9 == 0);
  return ThemeTile(theme, WallBlock, hash % 2 == 0);
}

int GroundTile(const MapSource& source, int theme, int x, int y, uint32_t hash, bool rough) {
  // Ground directly under a wall is shadowed, taking the extra-row shadow when a wall is also to
  // its left. The top row is always shadowed, since its upper neighbour is off the grid.
  if (IsWallLook(source, x, y - 1)) return ThemeTile(theme, ShadowedFloor, IsWallLook(source, x - 1, y));
  // The weights over hash % 100 are 45/30/15/10 percent across four tiles for rough ground, and
  // 72/12/9/3/2/1/1 across seven for plain ground.
  const uint32_t roll = hash % 100;
  if (rough) {
    if (roll < 45) return ThemeTile(theme, PlainFloor, true);     // worn
    if (roll < 75) return ThemeTile(theme, FloorVariant1, true);  // debris
    if (roll < 90) return ThemeTile(theme, FloorVariant1, false);
    return ThemeTile(theme, FloorVariant2, false);
  }
  if (roll < 72) return ThemeTile(theme, PlainFloor, false);
  if (roll < 84) return ThemeTile(theme, FloorVariant1, false);
  if (roll < 93) return ThemeTile(theme, FloorVariant2, false);
  if (roll < 96) return ThemeTile(theme, PlainFloor, true);
  if (roll < 98) return ThemeTile(theme, FloorVariant1, true);
  if (roll < 99) return ThemeTile(theme, FloorVariant2, true);
  return ThemeTile(theme, FloorVariant3, false);
}

}  // namespace

void ChooseFloorTiles(const MapSource& source, int (&floor)[kGridCells][kGridCells]) {
  for (int y = 0; y < kGridCells; ++y) {
    for (int x = 0; x < kGridCells; ++x) {
      const LegendEntry& entry = source.At(x, y);
      const uint32_t hash = CellHash(x, y);
      const int theme = source.theme;
      switch (entry.look) {
        case Look::Wall: floor[y][x] = WallTile(source, theme, x, y, hash); break;
        case Look::Obstacle: floor[y][x] = ThemeTile(theme, ObstacleTile, hash % 3 == 0); break;
        case Look::Rough: floor[y][x] = GroundTile(source, theme, x, y, hash, true); break;
        case Look::FixedTile: floor[y][x] = entry.fixedTile; break;
        case Look::Ground:
        // Unused looks fall back to plain ground.
        case Look::Unused: floor[y][x] = GroundTile(source, theme, x, y, hash, false); break;
      }
    }
  }
}

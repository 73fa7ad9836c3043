// The tile themes and the parts every tile of the two floor tile sheets is painted from: floors
// (paint_tile_floors.cpp), walls (paint_tile_walls.cpp) and obstacles (paint_tile_obstacles.cpp);
// paint_tiles.cpp puts them together into the sheets.
#pragma once

#include "paint.h"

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

// One pixel of the tile.
void Pixel(cairo_t* cr, int x, int y, Colour c, double alpha = 1.0);
// `count` single pixels strewn over the tile, placed by `seed`.
void Speckles(cairo_t* cr, Colour c, int seed, int count, double alpha = 1.0);

// The theme's ground, variant 0 plain .. 2 more detailed.
void Ground(cairo_t* cr, const TileTheme& t, int variant);
// Floor variant 3: a marked tile (the theme's emblem, plate, rug or tuft).
void MarkedGround(cairo_t* cr, const TileTheme& t);
// The extras' floors: worn, strewn with debris, with a drain or puddle, and with a large marking.
void WornGround(cairo_t* cr, const TileTheme& t);
void DebrisGround(cairo_t* cr, const TileTheme& t);
void DrainGround(cairo_t* cr, const TileTheme& t);
void LargeMarking(cairo_t* cr, const TileTheme& t);

// The flat top of a wall mass.
void WallTop(cairo_t* cr, const TileTheme& t, bool litNorthEdge);
// The front of a wall from `top` down to the tile's foot.
void WallFace(cairo_t* cr, const TileTheme& t, double top, bool detail);
// A one-cell wall: its top above, its face below.
void WallBlock(cairo_t* cr, const TileTheme& t, bool variant);
// The ground at the foot of a wall, darkened by its shadow (and by a side wall's at a corner).
void ShadowedGround(cairo_t* cr, const TileTheme& t, bool corner);

// An obstacle standing on the theme's ground.
void Obstacle(cairo_t* cr, const TileTheme& t, ObstacleKind kind);

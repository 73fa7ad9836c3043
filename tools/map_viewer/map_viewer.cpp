// map_viewer: draws one stage as the game builds it - floor, wall blocks, objects and the start
// point - into a PNG, for checking a map at a glance.
//   map_viewer <data folder> <stage 1..7> <output.png> [pixels per cell, default 4] [--crop]
//              [--route TRACE]...
// --crop keeps only the part of the map inside the outermost walls. Each --route draws the way the
// heroine walked on this stage in a frame trace (fulgorama --trace), one colour per trace.
#include <cairo.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "combat/enemy.h"
#include "combat/stage_layout.h"
#include "player/player.h"
#include "world/map_file.h"
#include "world/walls.h"

namespace {

// Components run 0..1 for cairo. TileColour can exceed 1, and SetColour caps it.
struct Colour {
  double red, green, blue;
};

// One ground colour per theme of the tile sheets, in sheet order.
constexpr Colour kThemeGround[16] = {
    {0.55, 0.60, 0.68}, {0.45, 0.70, 0.35}, {0.86, 0.76, 0.50}, {0.90, 0.93, 0.97},
    {0.35, 0.25, 0.25}, {0.72, 0.55, 0.35}, {0.32, 0.22, 0.42}, {0.36, 0.48, 0.26},
    {0.62, 0.60, 0.56}, {0.52, 0.40, 0.30}, {0.90, 0.88, 0.84}, {0.58, 0.58, 0.56},
    {0.93, 0.88, 0.72}, {0.58, 0.45, 0.75}, {0.20, 0.32, 0.22}, {0.45, 0.22, 0.22},
};

// What a floor value shows: its theme and its sheet column 0..8.
void DecodeTile(int value, int& theme, int& column) {
  // Values 1..192 belong to sheet 0 and 193..384 to sheet 1. In each sheet, local values 1..96 use
  // columns 0..5 and the next 96 use columns 3..8, six to a row. Example: 200 gives sheet 1, local
  // 8, row 1, column 1, theme 9. 100 gives local 100, row 0, column 6, theme 0.
  const int sheet = value > 192 ? 1 : 0;
  int local = value - 192 * sheet;
  int row = 0;
  if (local <= 96) {
    row = (local - 1) / 6;
    column = (local - 1) % 6;
  } else {
    row = (local - 97) / 6;
    column = 3 + (local - 97) % 6;
  }
  // The row % 8 keeps the theme within 0..15, the bounds of kThemeGround.
  theme = 8 * sheet + row % 8;
}

Colour TileColour(int value) {
  // Zero and out-of-range values are drawn black and never reach DecodeTile.
  if (value < 1 || value > 384) return {0, 0, 0};
  int theme = 0, column = 0;
  DecodeTile(value, theme, column);
  const Colour ground = kThemeGround[theme];
  auto scaled = [&](double factor) { return Colour{ground.red * factor, ground.green * factor, ground.blue * factor}; };
  switch (column) {
    case 4: return scaled(0.35);  // wall top
    case 5: return scaled(0.55);  // wall face
    case 6: return scaled(0.45);  // lone wall
    case 7: return scaled(0.8);   // shadowed floor
    case 8: return scaled(0.6);   // obstacle
    case 3: return scaled(1.1);   // marked floor
    // Columns 0 to 2 darken slightly, to 1.0, 0.96 and 0.92 of the ground colour.
    default: return scaled(1.0 - 0.04 * column);
  }
}

// Caps each component at 1, since column 3 is scaled by 1.1.
void SetColour(cairo_t* cr, const Colour& colour, double alpha = 1.0) {
  cairo_set_source_rgba(cr, std::min(colour.red, 1.0), std::min(colour.green, 1.0), std::min(colour.blue, 1.0), alpha);
}

struct ObjectStyle {
  int type;
  Colour colour;
  const char* letter;
};

constexpr ObjectStyle kObjectStyles[] = {
    {EnemyType::Hive, {0.85, 0.20, 0.75}, "H"},   {EnemyType::Spawner, {1.00, 0.55, 0.10}, "s"},
    {EnemyType::KeyTower, {1.00, 0.90, 0.10}, "K"}, {EnemyType::Gate, {0.90, 0.10, 0.10}, "G"},
    {EnemyType::Core, {0.20, 0.90, 1.00}, "C"},
};

// A type missing from kObjectStyles gets the first entry: Hive's colour and letter.
const ObjectStyle& StyleOf(int type) {
  for (const ObjectStyle& style : kObjectStyles) if (style.type == type) return style;
  return kObjectStyles[0];
}

// Centres the text on (x, y) from its measured extents. It strokes a black outline over the same
// path, then fills it white, so the text stays readable on any floor.
void Label(cairo_t* cr, double x, double y, const std::string& text, double size) {
  cairo_set_font_size(cr, size);
  cairo_text_extents_t extents;
  cairo_text_extents(cr, text.c_str(), &extents);
  const double left = x - extents.width / 2 - extents.x_bearing;
  const double base = y - extents.height / 2 - extents.y_bearing;
  cairo_move_to(cr, left, base);
  cairo_text_path(cr, text.c_str());
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke_preserve(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_fill(cr);
}

struct RoutePoint {
  double x, y;
};

// The heroine's positions on the given stage, frame by frame, cut into pieces where she jumps
// (a continue puts her back at the start).
std::vector<std::vector<RoutePoint>> ReadRoute(const std::string& tracePath, int stage, bool& readable) {
  std::vector<std::vector<RoutePoint>> pieces;
  std::ifstream trace(tracePath);
  // readable is false only when the file fails to open. An opened trace with no matching lines
  // gives an empty list.
  readable = static_cast<bool>(trace);
  // The trailing comma stops stage 1 from matching a line for stage 12.
  const std::string stageField = "\"stage\":" + std::to_string(stage) + ",";
  RoutePoint last{-1e9, -1e9};
  for (std::string line; std::getline(trace, line);) {
    if (line.find("\"screen\":\"stage\"") == std::string::npos || line.find(stageField) == std::string::npos) continue;
    const size_t at = line.find("\"player\":{\"x\":");
    if (at == std::string::npos) continue;
    char* end = nullptr;
    // 14 is the length of the "player":{"x": key, so xText points at the number.
    const char* xText = line.c_str() + at + 14;
    const double x = std::strtod(xText, &end);
    // Lines with no number there, or no "y" after it, are skipped.
    if (end == xText || std::strncmp(end, ",\"y\":", 5) != 0) continue;
    const double y = std::strtod(end + 5, nullptr);
    // The first point opens a piece. After that, a move of more than 64 world pixels, counting x
    // and y distances together, starts a new one.
    if (pieces.empty() || std::abs(x - last.x) + std::abs(y - last.y) > 64.0) pieces.emplace_back();
    pieces.back().push_back(RoutePoint{x, y});
    last = RoutePoint{x, y};
  }
  return pieces;
}

// Colours go to traces in the order given. A ninth trace reuses red.
constexpr Colour kRouteColours[] = {
    {0.95, 0.10, 0.10}, {0.10, 0.35, 0.95}, {0.95, 0.85, 0.05}, {0.85, 0.15, 0.85}, {0.05, 0.85, 0.85},
    {1.00, 0.50, 0.00}, {0.55, 1.00, 0.20}, {1.00, 1.00, 1.00},
};

// Each piece is stroked separately, so no line crosses a jump. An alpha of 0.85 lets the map show
// through. 6.2832 is a full circle in radians.
void DrawRoute(cairo_t* cr, const std::vector<std::vector<RoutePoint>>& pieces, double pixel, const Colour& colour,
               double lineWidth) {
  cairo_set_source_rgba(cr, colour.red, colour.green, colour.blue, 0.85);
  cairo_set_line_width(cr, lineWidth);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  for (const std::vector<RoutePoint>& piece : pieces) {
    if (piece.empty()) continue;
    cairo_move_to(cr, piece.front().x * pixel, piece.front().y * pixel);
    for (const RoutePoint& point : piece) cairo_line_to(cr, point.x * pixel, point.y * pixel);
    cairo_stroke(cr);
    // Where she ended: a dot.
    cairo_arc(cr, piece.back().x * pixel, piece.back().y * pixel, lineWidth * 1.5, 0, 6.2832);
    cairo_fill(cr);
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Exit code 2 means wrong usage or an unknown stage. Exit code 1 means unreadable input or a
  // failed write.
  if (argc < 4) {
    std::fprintf(stderr, "usage: map_viewer <data folder> <stage 1..7> <output.png> [pixels per cell] [--crop] [--route TRACE]...\n");
    return 2;
  }
  const int stage = std::atoi(argv[2]);
  const StageRecipe* recipe = FindStageRecipe(stage);
  if (recipe == nullptr) {
    std::fprintf(stderr, "map_viewer: no stage %s\n", argv[2]);
    return 2;
  }
  double scale = 4.0;
  bool crop = false;
  std::vector<std::vector<std::vector<RoutePoint>>> routes;
  // Options after the output path may come in any order. Any argument that is neither --crop nor
  // --route is taken as the cell size, so the last one given wins.
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--crop") == 0) {
      crop = true;
    } else if (std::strcmp(argv[i], "--route") == 0 && i + 1 < argc) {
      bool readable = false;
      // Traces are read before the chdir below, so their paths are relative to the starting
      // directory.
      routes.push_back(ReadRoute(argv[++i], stage, readable));
      if (!readable) {
        std::fprintf(stderr, "map_viewer: cannot read the trace %s\n", argv[i]);
        return 1;
      }
    } else {
      scale = std::atof(argv[i]);
    }
  }
  char name[64];
  MapFileName(recipe->mapNumber, name, sizeof name);
  // From here on, the map, the game's data and a relative output path in argv[3] are all resolved
  // inside the data folder.
  if (chdir(argv[1]) != 0 || access(name, R_OK) != 0) {
    std::fprintf(stderr, "map_viewer: %s/%s cannot be read\n", argv[1], name);
    return 1;
  }
  // Empties the pools, then loads the stage and its walls through the game's own calls, with
  // difficulty fixed at 1.
  ClearAllPools();
  run.stage = stage;
  run.difficulty = 1;
  LoadStageLayout(stage);
  BuildWalls();

  // The area to draw, in cells.
  int left = 0, top = 0, right = kMapCells, bottom = kMapCells;
  // The bounds are the cells touched by active wall rectangles, widened by two cells and kept
  // inside the map. With no active wall, the whole map is drawn.
  if (crop && poolCounters[PoolKind::Wall].activeCount > 0) {
    left = top = kMapCells;
    right = bottom = 0;
    for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed; ++slot) {
      if (WallActive()[slot] != 1) continue;
      left = std::min(left, static_cast<int>(walls.centerX[slot] - walls.halfWidth[slot]) / kTileSize);
      top = std::min(top, static_cast<int>(walls.centerY[slot] - walls.halfHeight[slot]) / kTileSize);
      right = std::max(right, static_cast<int>(walls.centerX[slot] + walls.halfWidth[slot]) / kTileSize);
      bottom = std::max(bottom, static_cast<int>(walls.centerY[slot] + walls.halfHeight[slot]) / kTileSize);
    }
    left = std::max(0, left - 2);
    top = std::max(0, top - 2);
    right = std::min(kMapCells, right + 2);
    bottom = std::min(kMapCells, bottom + 2);
  }
  const double cellScale = scale;
  // Multiply world positions by pixel and cell indices by cellScale. For example, scale 4 over a
  // 100-cell area gives a 400-pixel image.
  const double pixel = cellScale / kTileSize;  // image pixels per world pixel
  const int width = static_cast<int>((right - left) * cellScale);
  const int height = static_cast<int>((bottom - top) * cellScale);
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  cairo_t* cr = cairo_create(surface);
  // This lets all drawing use whole-map coordinates while the area's top-left corner lands at the
  // image origin.
  cairo_translate(cr, -left * cellScale, -top * cellScale);
  cairo_select_font_face(cr, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);

  for (int x = left; x < right; ++x) {
    for (int y = top; y < bottom; ++y) {
      // FloorLayer is indexed x first, then y.
      SetColour(cr, TileColour(FloorLayer[x][y]));
      cairo_rectangle(cr, x * cellScale, y * cellScale, cellScale, cellScale);
      cairo_fill(cr);
    }
  }

  // Wall blocks: layer 1 (stops shots too) outlined dark, layer 2 (walkers only) outlined orange.
  cairo_set_line_width(cr, std::max(1.0, cellScale / 6));
  for (int slot = 0; slot <= poolCounters[PoolKind::Wall].highestUsed; ++slot) {
    if (WallActive()[slot] != 1) continue;
    if (walls.layer[slot] == 1) cairo_set_source_rgba(cr, 0.05, 0.05, 0.05, 0.8);
    else cairo_set_source_rgba(cr, 1.0, 0.6, 0.1, 0.9);
    // Each outline is pulled in by half a pixel on every side, so it stays within its own block.
    const double inset = 0.5;
    cairo_rectangle(cr, (walls.centerX[slot] - walls.halfWidth[slot]) * pixel + inset,
                    (walls.centerY[slot] - walls.halfHeight[slot]) * pixel + inset, walls.width[slot] * pixel - 2 * inset,
                    walls.height[slot] * pixel - 2 * inset);
    cairo_stroke(cr);
  }

  // Every placement of the list; one the game refuses (it overlaps an earlier one) is crossed out.
  const double labelSize = std::max(7.0, cellScale * 1.6);
  for (size_t index = 0; index < recipe->placements.size(); ++index) {
    const Placement& placement = recipe->placements[index];
    bool made = false;
    // A placement counts as made only when an active enemy has exactly its x, y and type.
    for (int slot = 0; slot <= poolCounters[PoolKind::Enemy].highestUsed; ++slot) {
      made |= EnemyActive()[slot] == 1 && enemies.x[slot] == placement.x && enemies.y[slot] == placement.y &&
              enemies.type[slot] == placement.type;
    }
    const ObjectStyle& style = StyleOf(placement.type);
    // Half-sizes are in world pixels. Types not listed here use 16 by 24.
    int halfWidth = 16, halfHeight = 24;
    switch (placement.type) {
      case EnemyType::Hive: halfWidth = halfHeight = 64; break;
      case EnemyType::KeyTower:
      case EnemyType::Gate: halfWidth = halfHeight = 32; break;
      case EnemyType::Core: halfWidth = 32; halfHeight = 48; break;
      default: break;
    }
    const double x = placement.x * pixel, y = placement.y * pixel;
    cairo_rectangle(cr, x - halfWidth * pixel, y - halfHeight * pixel, 2 * halfWidth * pixel, 2 * halfHeight * pixel);
    // Made placements are nearly opaque. Refused ones are faint and get a diagonal line.
    SetColour(cr, style.colour, made ? 0.85 : 0.3);
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0, 0, 0);
    cairo_set_line_width(cr, 1.0);
    cairo_stroke(cr);
    if (!made) {
      cairo_move_to(cr, x - halfWidth * pixel, y - halfHeight * pixel);
      cairo_line_to(cr, x + halfWidth * pixel, y + halfHeight * pixel);
      cairo_stroke(cr);
    }
    std::string text = style.letter;
    // Only the last two digits of the group are shown, so a key tower in group 123 reads K23. The
    // core, and any group of 0, show the letter alone.
    if (placement.type != EnemyType::Core && placement.group != 0) text += std::to_string(placement.group % 100);
    Label(cr, x, y, text, placement.type == EnemyType::Spawner ? labelSize * 0.75 : labelSize);
  }

  // The routes, over the objects and under the start point.
  for (size_t index = 0; index < routes.size(); ++index) {
    DrawRoute(cr, routes[index], pixel, kRouteColours[index % std::size(kRouteColours)], std::max(1.5, cellScale / 2.5));
  }

  // The start point.
  cairo_arc(cr, recipe->startX * pixel, recipe->startY * pixel, std::max(3.0, cellScale), 0, 6.2832);
  cairo_set_source_rgb(cr, 0.1, 1.0, 0.2);
  cairo_fill_preserve(cr);
  cairo_set_source_rgb(cr, 0, 0, 0);
  cairo_stroke(cr);
  // The start label sits 2.5 cells above the point. The stage label goes at the top-left of the
  // drawn area, 6 cells in.
  Label(cr, recipe->startX * pixel, recipe->startY * pixel - 2.5 * cellScale, "start", labelSize * 0.8);
  Label(cr, left * cellScale + 6 * cellScale, top * cellScale + 1.2 * cellScale, "stage " + std::to_string(stage), labelSize);

  // The context goes first. The surface it drew on stays alive until it has been written out.
  cairo_destroy(cr);
  const cairo_status_t status = cairo_surface_write_to_png(surface, argv[3]);
  cairo_surface_destroy(surface);
  if (status != CAIRO_STATUS_SUCCESS) {
    std::fprintf(stderr, "map_viewer: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}

// A stage map as written by hand: a header, a legend and a 239 x 239 character grid.
#pragma once

#include <string>

constexpr int kGridCells = 239;

enum class Look { Unused, Ground, Rough, Wall, Obstacle, FixedTile };

struct LegendEntry {
  Look look = Look::Unused;
  int fixedTile = 0;   // the tile value when look is FixedTile
  int wallLayer = 0;   // 0 none, 1 layer A, 2 layer B
  int object = 0;      // object layer value
};

struct MapSource {
  int mapNumber = 0;
  int theme = 0;
  LegendEntry legend[256];
  unsigned char grid[kGridCells][kGridCells] = {};  // [y][x]

  const LegendEntry& At(int x, int y) const { return legend[grid[y][x]]; }
};

// Reads a source file. On failure returns false with a message naming the file and the line.
bool ReadMapSource(const std::string& path, MapSource& source, std::string& error);

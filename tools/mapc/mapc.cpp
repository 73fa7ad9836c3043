// mapc: compiles hand-written stage maps into the game's map data files.
//   mapc <output folder> <source>...
// Each source names its map number; the file written is <output folder>/MapData_00<n>.dat.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "map_source.h"
#include "tiling.h"
#include "wall_cover.h"

namespace {

// Offsets of the layers in a map data file; the gaps between them are never read.
constexpr long kFloorOffset = 10001;
// Each layer is 4 × 239 × 239 = 228484 bytes. Floor spans 10001..238484, wall A spans
// 260001..488484, wall B follows straight after it up to 716968, and objects start at 1010001, so
// the file is 1238485 bytes.
constexpr long kWallAOffset = 260001;
constexpr long kLayerBytes = 4L * kGridCells * kGridCells;
constexpr long kWallBOffset = kWallAOffset + kLayerBytes;
constexpr long kObjectOffset = 1010001;
constexpr long kFileBytes = kObjectOffset + kLayerBytes;

// Each cell is written as a 4-byte little-endian value in row-major order with y outer. For
// example, 0x0102 at x=1, y=0 lands as 02 01 00 00 at offset + 4.
void PutLayer(std::vector<unsigned char>& bytes, long offset, const int (&layer)[kGridCells][kGridCells]) {
  for (int y = 0; y < kGridCells; ++y) {
    for (int x = 0; x < kGridCells; ++x) {
      const uint32_t value = static_cast<uint32_t>(layer[y][x]);
      unsigned char* cell = bytes.data() + offset + 4L * (kGridCells * y + x);
      for (int byte = 0; byte < 4; ++byte) cell[byte] = static_cast<unsigned char>(value >> (8 * byte));
    }
  }
}

// Wall and obstacle looks must name layer A or B, and ground and rough must name none. Fixed tiles
// and unused entries may take any layer.
bool CheckLegend(const MapSource& source, const std::string& path, std::string& error) {
  for (int c = 0; c < 256; ++c) {
    const LegendEntry& entry = source.legend[c];
    const bool solidLook = entry.look == Look::Wall || entry.look == Look::Obstacle;
    const bool openLook = entry.look == Look::Ground || entry.look == Look::Rough;
    if ((solidLook && entry.wallLayer == 0) || (openLook && entry.wallLayer != 0)) {
      error = path + ": legend '" + static_cast<char>(c) + "': walls and obstacles need a wall layer, ground none";
      return false;
    }
  }
  return true;
}

bool CompileMap(const std::string& path, const std::string& outputFolder) {
  static MapSource source;
  // ReadMapSource only sets what the file names, so without this reset the previous map's legend
  // entries and numbers would survive.
  source = MapSource{};
  std::string error;
  if (!ReadMapSource(path, source, error) || !CheckLegend(source, path, error)) {
    std::fprintf(stderr, "mapc: %s\n", error.c_str());
    return false;
  }

  // Each int grid is 228484 bytes, so the grids are static rather than on the stack. Every one is
  // fully rewritten on each call: floor by ChooseFloorTiles, the wall codes by CoverWallCells, and
  // objects and wallCells by the loops. Nothing carries over from the previous map.
  static int floor[kGridCells][kGridCells];
  static int wallCodes[2][kGridCells][kGridCells];
  static int objects[kGridCells][kGridCells];
  static bool wallCells[kGridCells][kGridCells];
  ChooseFloorTiles(source, floor);
  int blocks = 0;
  // Each layer is covered separately, from a mask of the cells whose legend names that layer. Both
  // layers' block counts add up against one limit.
  for (int layer = 1; layer <= 2; ++layer) {
    for (int y = 0; y < kGridCells; ++y) {
      for (int x = 0; x < kGridCells; ++x) wallCells[y][x] = source.At(x, y).wallLayer == layer;
    }
    blocks += CoverWallCells(wallCells, wallCodes[layer - 1]);
  }
  for (int y = 0; y < kGridCells; ++y) {
    for (int x = 0; x < kGridCells; ++x) objects[y][x] = source.At(x, y).object;
  }
  // The limit is checked only after all layers are built, and no file is written for a map over
  // it.
  if (blocks > 1000) {
    std::fprintf(stderr, "mapc: %s: %d wall blocks, the game keeps only 1000\n", path.c_str(), blocks);
    return false;
  }

  std::vector<unsigned char> bytes(kFileBytes, 0);
  PutLayer(bytes, kFloorOffset, floor);
  PutLayer(bytes, kWallAOffset, wallCodes[0]);
  PutLayer(bytes, kWallBOffset, wallCodes[1]);
  PutLayer(bytes, kObjectOffset, objects);

  char name[32];
  // The number follows two fixed zeros, so map 5 gives MapData_005.dat and map 12 gives
  // MapData_0012.dat.
  std::snprintf(name, sizeof name, "MapData_00%d.dat", source.mapNumber);
  const std::string outputPath = outputFolder + "/" + name;
  std::ofstream output(outputPath, std::ios::binary | std::ios::trunc);
  output.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // A failed open leaves the stream failed, and write keeps it so, so this one check covers both
  // opening and writing.
  if (!output) {
    std::fprintf(stderr, "mapc: cannot write %s\n", outputPath.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: mapc <output folder> <source>...\n");
    return 2;
  }
  // Compiling stops at the first source that fails, and files already written for earlier sources
  // stay.
  for (int i = 2; i < argc; ++i) {
    if (!CompileMap(argv[i], argv[1])) return 1;
  }
  return 0;
}

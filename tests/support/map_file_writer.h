// Map data files made on the spot: a full-size file, every cell 0, but for the cells given.
#pragma once

#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <string>
#include <vector>

#include "world/map_file.h"

struct MapCell {
  long layerOffset;  // kFloorLayerOffset, kWallLayerAOffset, kWallLayerBOffset or kObjectLayerOffset
  int x;
  int y;
  std::int32_t value;
};

inline void WriteMapFile(const std::string& path, std::initializer_list<MapCell> cells) {
  std::vector<char> bytes(static_cast<std::size_t>(kFullMapFileBytes), 0);
  for (const MapCell& cell : cells) {
    const long at = cell.layerOffset + 4L * (kMapCells * cell.y + cell.x);
    for (int byte = 0; byte < 4; ++byte) {
      bytes[static_cast<std::size_t>(at + byte)] = static_cast<char>(static_cast<std::uint32_t>(cell.value) >> (8 * byte));
    }
  }
  std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

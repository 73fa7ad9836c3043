// Screenshots read back for integration tests: a 24-bit BMP's pixels, and how much picture a
// frame holds, so that a check comparing two frames cannot pass on two empty ones.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "support/run_game.h"

// Reads a 24-bit BMP's pixels as 0xRRGGBB, rows top to bottom.
inline std::vector<std::uint32_t> ReadBmp(const std::string& path, int& width, int& height) {
  const std::string bytes = ReadTextFile(path);
  std::vector<std::uint32_t> pixels;
  if (bytes.size() < 54 || bytes[0] != 'B' || bytes[1] != 'M') return pixels;
  auto read32 = [&](size_t offset) {
    return static_cast<std::int32_t>(static_cast<std::uint8_t>(bytes[offset]) |
                                     static_cast<std::uint8_t>(bytes[offset + 1]) << 8 |
                                     static_cast<std::uint8_t>(bytes[offset + 2]) << 16 |
                                     static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[offset + 3])) << 24);
  };
  const std::int32_t dataOffset = read32(10);
  width = read32(18);
  height = read32(22);
  const bool bottomUp = height > 0;
  if (height < 0) height = -height;
  const size_t stride = (static_cast<size_t>(width) * 3 + 3) & ~static_cast<size_t>(3);
  if (bytes.size() < dataOffset + stride * height) return pixels;
  for (int y = 0; y < height; ++y) {
    const size_t row = dataOffset + stride * static_cast<size_t>(bottomUp ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      const size_t at = row + static_cast<size_t>(x) * 3;
      pixels.push_back(static_cast<std::uint8_t>(bytes[at]) | static_cast<std::uint8_t>(bytes[at + 1]) << 8 |
                       static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes[at + 2])) << 16);
    }
  }
  return pixels;
}

struct PictureContent {
  std::size_t litPixels = 0;       // pixels that are not black
  std::size_t distinctColours = 0;
};

inline PictureContent ContentOf(const std::vector<std::uint32_t>& pixels) {
  PictureContent content;
  std::set<std::uint32_t> colours;
  for (std::uint32_t pixel : pixels) {
    if (pixel != 0) ++content.litPixels;
    colours.insert(pixel);
  }
  content.distinctColours = colours.size();
  return content;
}

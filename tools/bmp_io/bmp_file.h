// 24-bit uncompressed BMP files as the game's pictures are stored: rows bottom-up, each pixel
// blue, green, red, each row padded to a multiple of four bytes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct RgbImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // red, green, blue per pixel, rows top-down

  std::uint8_t* At(int x, int y) { return &pixels[(static_cast<size_t>(y) * width + x) * 3]; }
  const std::uint8_t* At(int x, int y) const { return &pixels[(static_cast<size_t>(y) * width + x) * 3]; }
};

// Writes the image; false (and nothing left behind) when the file cannot be written.
bool WriteBmp24(const std::string& path, const RgbImage& image);

// Reads a 24-bit uncompressed BMP. On failure returns false and sets `error`.
bool ReadBmp24(const std::string& path, RgbImage& image, std::string& error);

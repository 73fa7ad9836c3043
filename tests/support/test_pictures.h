// Small pictures made on the spot for drawing tests: written as 24-bit BMP files and loaded through
// the platform like the game's own.
#pragma once

#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/temp_folder.h"

// Writes a BMP whose pixel (x, y) is pixelAt(x, y) as 0xRRGGBB; returns its path.
inline std::string WriteTestBmp(const std::string& name, int width, int height,
                                const std::function<std::uint32_t(int, int)>& pixelAt) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_BGR24);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const std::uint32_t pixel = pixelAt(x, y);
      auto* at = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch + x * 3;
      at[0] = static_cast<std::uint8_t>(pixel);
      at[1] = static_cast<std::uint8_t>(pixel >> 8);
      at[2] = static_cast<std::uint8_t>(pixel >> 16);
    }
  }
  const std::string path = ProcessTemporaryFolder() / ("picture_" + name + ".bmp");
  EXPECT_EQ(SDL_SaveBMP(surface, path.c_str()), 0);
  SDL_FreeSurface(surface);
  return path;
}

// Loads a picture made by pixelAt; the handle is checked.
inline int LoadTestPicture(const std::string& name, int width, int height,
                           const std::function<std::uint32_t(int, int)>& pixelAt) {
  const int image = LoadImage(WriteTestBmp(name, width, height, pixelAt).c_str(), 0);
  EXPECT_GT(image, 0) << name;
  return image;
}

// A picture given pixel by pixel, rows top to bottom.
inline int LoadTestPicture(const std::string& name, int width, int height, const std::vector<std::uint32_t>& pixels) {
  return LoadTestPicture(name, width, height, [&](int x, int y) { return pixels[static_cast<size_t>(y * width + x)]; });
}

// A picture whose left half is `left` and right half `right`.
inline int LoadHalvesPicture(const std::string& name, int width, int height, std::uint32_t left, std::uint32_t right) {
  return LoadTestPicture(name, width, height, [&](int x, int) { return x < width / 2 ? left : right; });
}

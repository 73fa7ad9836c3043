// Screenshots as files: the picture encoded in memory first, then written with every write
// checked, so that a full disk or a refused name is told instead of leaving a cut file.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "platform/new_files.h"
#include "platform/platform_core.h"
#include "platform/platform_internal.h"

namespace {

// Enough names for a burst of F12 presses within the second of one time stamp.
constexpr int kNameAttempts = 1000;

bool EndsInBmp(const std::string& path) {
  return path.size() >= 4 && (path.compare(path.size() - 4, 4, ".bmp") == 0 ||
                              path.compare(path.size() - 4, 4, ".BMP") == 0);
}

// A BMP through SDL's own writer, into memory: 24 bits, as SDL_LoadBMP reads it back.
bool EncodeBmp(std::vector<unsigned int>& pixels, std::vector<unsigned char>& file) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), kGameWidth, kGameHeight, 32,
                                                            kGameWidth * 4, SDL_PIXELFORMAT_ARGB8888);
  if (surface == nullptr) return false;
  SDL_Surface* bgr = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_BGR24, 0);
  SDL_FreeSurface(surface);
  if (bgr == nullptr) return false;
  // Room for the pixels at 32 bits and any header SDL writes.
  file.resize(static_cast<size_t>(kGameWidth) * kGameHeight * 4 + 4096);
  SDL_RWops* memory = SDL_RWFromMem(file.data(), static_cast<int>(file.size()));
  const bool saved = memory != nullptr && SDL_SaveBMP_RW(bgr, memory, 0) == 0;
  const Sint64 length = saved ? SDL_RWtell(memory) : -1;
  if (memory != nullptr) SDL_RWclose(memory);
  SDL_FreeSurface(bgr);
  if (length <= 0) return false;
  file.resize(static_cast<size_t>(length));
  return true;
}

// The back buffer as the bytes of the file `path` names. Empty, or why not.
std::string EncodeBackBuffer(const std::string& path, std::vector<unsigned char>& file) {
  std::vector<unsigned int> pixels;
  if (!ReadBackBuffer(pixels)) return "the picture cannot be read back";
  const bool encoded = EndsInBmp(path) ? EncodeBmp(pixels, file) : EncodePng(pixels, kGameWidth, kGameHeight, file);
  return encoded ? "" : "the picture cannot be encoded";
}

// Writes the bytes and closes the file; on failure the cut file is removed. Empty, or why not.
std::string WriteAndClose(int descriptor, const std::string& path, const std::vector<unsigned char>& file) {
  bool written = WriteAllBytes(descriptor, file.data(), file.size());
  int error = errno;
  if (close(descriptor) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) return {};
  unlink(path.c_str());
  return std::strerror(error);
}

}  // namespace

std::string SaveScreenshot(const std::string& path) {
  std::vector<unsigned char> file;
  if (std::string problem = EncodeBackBuffer(path, file); !problem.empty()) return problem;
  const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (descriptor < 0) return std::strerror(errno);
  return WriteAndClose(descriptor, path, file);
}

std::string SaveNewScreenshot(const std::string& folder, const std::string& stem, std::string& savedPath) {
  std::vector<unsigned char> file;
  savedPath = folder + "/" + stem + ".png";
  if (std::string problem = EncodeBackBuffer(savedPath, file); !problem.empty()) return problem;
  for (int attempt = 1; attempt <= kNameAttempts; ++attempt) {
    savedPath = folder + "/" + stem;
    if (attempt > 1) savedPath += '-' + std::to_string(attempt);
    savedPath += ".png";
    const int descriptor = CreateNewFile(savedPath, 0666);
    if (descriptor >= 0) return WriteAndClose(descriptor, savedPath, file);
    if (errno != EEXIST) return std::strerror(errno);
  }
  return "every name from " + stem + ".png to " + stem + "-" + std::to_string(kNameAttempts) + ".png is taken";
}

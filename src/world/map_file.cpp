#include "world/map_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/file_system.h"

int FloorLayer[kLayerCells][kLayerCells];
int WallLayerA[kLayerCells][kLayerCells];
int WallLayerB[kLayerCells][kLayerCells];
int ObjectLayer[kLayerCells][kLayerCells];

namespace {

unsigned char layerBytes[kLayerBytes];

int32_t DecodeCell(const unsigned char* bytes) {
  const uint32_t value = static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
                         (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
  return static_cast<int32_t>(value);
}

// Reads one layer at its offset. Cells past the end of a short file read as 0, never as whatever
// the previous read left behind.
void ReadLayer(std::FILE* file, long offset, int (&layer)[kLayerCells][kLayerCells], int zeroReadsAs) {
  long bytesRead = 0;
  if (std::fseek(file, offset, SEEK_SET) == 0) {
    bytesRead = static_cast<long>(std::fread(layerBytes, 1, sizeof layerBytes, file));
  }
  for (int y = 0; y < kMapCells; ++y) {
    for (int x = 0; x < kMapCells; ++x) {
      const long at = 4L * (kMapCells * y + x);
      int value = at + 4 <= bytesRead ? DecodeCell(layerBytes + at) : 0;
      if (value == 0) value = zeroReadsAs;
      layer[x][y] = value;
    }
  }
}

long FileSize(std::FILE* file) {
  if (std::fseek(file, 0, SEEK_END) != 0) return -1;
  return std::ftell(file);
}

void ReadMapFile(std::FILE* file, const char* name) {
  const long size = FileSize(file);
  if (size < kFullMapFileBytes) {
    std::printf("%s is %ld bytes, shorter than a full map (%ld bytes); the missing cells read as empty\n",
                name, size, kFullMapFileBytes);
  }
  ReadLayer(file, kFloorLayerOffset, FloorLayer, 1);
  ReadLayer(file, kWallLayerAOffset, WallLayerA, 0);
  ReadLayer(file, kWallLayerBOffset, WallLayerB, 0);
  ReadLayer(file, kObjectLayerOffset, ObjectLayer, 0);
}

// The blank map: 10001 zero bytes, then a floor of tile 1. Only the floor layer changes, whether
// or not the bytes reach the file. True when they all did.
bool WriteBlankMap(std::FILE* file) {
  static const unsigned char zeros[kFloorLayerOffset] = {};
  bool written = std::fwrite(zeros, 1, sizeof zeros, file) == sizeof zeros;
  for (int y = 0; y < kMapCells; ++y) {
    for (int x = 0; x < kMapCells; ++x) {
      const long at = 4L * (kMapCells * y + x);
      layerBytes[at] = 1;
      layerBytes[at + 1] = 0;
      layerBytes[at + 2] = 0;
      layerBytes[at + 3] = 0;
      FloorLayer[x][y] = 1;
    }
  }
  written = std::fwrite(layerBytes, 1, sizeof layerBytes, file) == sizeof layerBytes && written;
  return std::fflush(file) == 0 && written;
}

// A new file only: one that exists but cannot be read is never truncated, and a link is never
// followed.
std::FILE* CreateMapFile(const char* name) {
  const int descriptor = open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (descriptor < 0) return nullptr;
  std::FILE* file = fdopen(descriptor, "wb");
  if (file == nullptr) close(descriptor);
  return file;
}

}  // namespace

void MapFileName(int mapNumber, char* name, int nameSize) {
  std::snprintf(name, static_cast<size_t>(nameSize), "Map/MapData_00%d.dat", mapNumber);
}

void LoadMap(int mapNumber) {
  char name[64];
  MapFileName(mapNumber, name, sizeof name);

  // A folder, a pipe or a device of that name is treated as a file that cannot be read: it is
  // refused before a byte is read, so a pipe never holds the game up.
  std::uint64_t size = 0;
  if (const int descriptor = OpenFileToRead(name, kMapFile, size); descriptor >= 0) {
    if (std::FILE* file = fdopen(descriptor, "rb")) {
      ReadMapFile(file, name);
      std::fclose(file);
      return;
    }
    close(descriptor);
  }
  if (std::FILE* file = CreateMapFile(name)) {
    errno = 0;
    bool written = WriteBlankMap(file);
    int error = errno;
    written = std::fclose(file) == 0 && written;
    if (error == 0) error = errno != 0 ? errno : EIO;
    if (!written) {
      // A cut blank map would read back as a short one: better none, made again next time.
      std::remove(name);
      std::printf("%s cannot be written (%s); the blank map is played without being kept\n", name,
                  std::strerror(error));
      std::fflush(stdout);
    }
    return;
  }
  // The terminal reads UTF-8, while the game's own strings are Shift-JIS: spell this one in UTF-8.
  std::fputs(reinterpret_cast<const char*>(u8"ファイルオープンエラー\n"), stdout);
  std::fflush(stdout);
}

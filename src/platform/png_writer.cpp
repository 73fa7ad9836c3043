// A small PNG writer for screenshots: 8-bit RGB, one zlib stream.
#include <zlib.h>

#include <string>
#include <vector>

#include "platform/platform_core.h"

namespace {

// Puts the value's bytes in most-significant-first order, as PNG stores every length, size and
// CRC. For example, 640 is written as 00 00 02 80.
void PutBigEndian(std::vector<unsigned char>& out, unsigned int value) {
  out.push_back(static_cast<unsigned char>(value >> 24));
  out.push_back(static_cast<unsigned char>(value >> 16));
  out.push_back(static_cast<unsigned char>(value >> 8));
  out.push_back(static_cast<unsigned char>(value));
}

// A chunk is a 4-byte data length, four type letters, the data and then a CRC. The CRC covers the
// type and data but not the length, which is why the type's start offset is kept before the type
// is inserted.
void PutChunk(std::vector<unsigned char>& out, const char* type, const std::vector<unsigned char>& data) {
  PutBigEndian(out, static_cast<unsigned int>(data.size()));
  const size_t typeStart = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const uLong crc = crc32(0L, out.data() + typeStart, static_cast<uInt>(out.size() - typeStart));
  PutBigEndian(out, static_cast<unsigned int>(crc));
}

}  // namespace

// Each pixel is read as 0xRRGGBB in its low 24 bits, row by row, and the top byte is ignored.
// Returns false for a width or height of zero or less, for too few pixels, or when compression
// fails.
bool EncodePng(const std::vector<unsigned int>& pixels, int width, int height, std::vector<unsigned char>& file) {
  if (width <= 0 || height <= 0 || pixels.size() < static_cast<size_t>(width) * height) return false;
  std::vector<unsigned char> raw;
  // Each row is one filter byte plus 3 bytes per pixel, so a row 640 pixels wide takes 1921 bytes.
  raw.reserve(static_cast<size_t>(height) * (1 + width * 3));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) {
      const unsigned int pixel = pixels[static_cast<size_t>(y) * width + x];
      raw.push_back(static_cast<unsigned char>(pixel >> 16));
      raw.push_back(static_cast<unsigned char>(pixel >> 8));
      raw.push_back(static_cast<unsigned char>(pixel));
    }
  }
  // compressBound gives the worst-case output size, so compress2 cannot run out of room. compress2
  // then sets compressedSize to the real length, which the buffer is cut to.
  uLongf compressedSize = compressBound(static_cast<uLong>(raw.size()));
  std::vector<unsigned char> compressed(compressedSize);
  if (compress2(compressed.data(), &compressedSize, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK) {
    return false;
  }
  compressed.resize(compressedSize);

  // The fixed 8-byte signature that starts every PNG file.
  file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<unsigned char> header;
  PutBigEndian(header, static_cast<unsigned int>(width));
  PutBigEndian(header, static_cast<unsigned int>(height));
  header.insert(header.end(), {8, 2, 0, 0, 0});  // 8 bits, RGB, deflate, no filter, no interlace
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", compressed);
  // IEND carries no data, so this chunk is a zero length, the type and a CRC over the type alone.
  PutChunk(file, "IEND", {});
  return true;
}

/*
 * Writes and reads 24-bit uncompressed BMP files to and from an RgbImage, whose pixels are
 * top-down red, green, blue. WriteBmp24 builds the whole file in memory: a 14-byte file header, a
 * 40-byte info header, then bottom-up blue-green-red rows. It writes that buffer to a ".part" file
 * and renames it over the target. ReadBmp24 loads the whole file, checks the header fields it
 * depends on, and copies top-down or bottom-up rows into the image while swapping the byte order
 * back.
 */
#include "bmp_file.h"

#include <cstdio>
#include <fstream>
#include <iterator>

namespace {

// Appends the low `size` bytes of value, least significant first, as BMP fields are stored; 54
// with size 4 gives 36 00 00 00.
void PutLittle(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
  for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Caller keeps offset + size inside bytes; ReadBmp24 does so by requiring 54 bytes before reading
// fields that end by offset 34.
std::uint32_t GetLittle(const std::vector<std::uint8_t>& bytes, size_t offset, int size) {
  std::uint32_t value = 0;
  for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(bytes[offset + i]) << (8 * i);
  return value;
}

// Pixel data begins right after both headers, at offset 54.
constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

}  // namespace

bool WriteBmp24(const std::string& path, const RgbImage& image) {
  // Rows are padded up to a multiple of four bytes: width 5 needs 15 bytes, and (15 + 3) & ~3
  // gives 16.
  const std::uint32_t rowSize = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = rowSize * image.height;
  std::vector<std::uint8_t> bytes;
  bytes.reserve(kFileHeaderSize + kInfoHeaderSize + pixelBytes);
  bytes.push_back('B');
  bytes.push_back('M');
  // File size, then two reserved 16-bit zeros written as one 4-byte zero, then the pixel offset;
  // the info header opens with its own size.
  PutLittle(bytes, kFileHeaderSize + kInfoHeaderSize + pixelBytes, 4);
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, kFileHeaderSize + kInfoHeaderSize, 4);
  PutLittle(bytes, kInfoHeaderSize, 4);
  PutLittle(bytes, image.width, 4);
  PutLittle(bytes, image.height, 4);  // positive: rows stored bottom-up
  PutLittle(bytes, 1, 2);             // planes
  PutLittle(bytes, 24, 2);            // bits per pixel
  PutLittle(bytes, 0, 4);             // no compression
  PutLittle(bytes, pixelBytes, 4);
  PutLittle(bytes, 2835, 4);  // 72 dots per inch
  PutLittle(bytes, 2835, 4);
  // Palette counts, zero for a 24-bit image.
  PutLittle(bytes, 0, 4);
  PutLittle(bytes, 0, 4);
  // Rows go out last first, matching the positive height, and each pixel is written blue, green,
  // red.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const std::uint8_t* rgb = image.At(x, y);
      bytes.push_back(rgb[2]);
      bytes.push_back(rgb[1]);
      bytes.push_back(rgb[0]);
    }
    // Zero bytes fill out each row to rowSize.
    for (std::uint32_t pad = image.width * 3; pad < rowSize; ++pad) bytes.push_back(0);
  }
  // A failed write leaves any existing file at path untouched, because only a complete buffer is
  // renamed over it.
  const std::string temporary = path + ".part";
  {
    // The stream lives in its own block so that it is closed, and its bytes flushed, before the
    // rename.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!out) {
      out.close();
      std::remove(temporary.c_str());
      return false;
    }
  }
  return std::rename(temporary.c_str(), path.c_str()) == 0;
}

bool ReadBmp24(const std::string& path, RgbImage& image, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path;
    return false;
  }
  // The whole file is read into memory, so every later index is checked against bytes.size().
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // At least 54 bytes keeps every fixed-offset header read below within range.
  if (bytes.size() < kFileHeaderSize + kInfoHeaderSize || bytes[0] != 'B' || bytes[1] != 'M') {
    error = path + " is not a BMP file";
    return false;
  }
  const std::uint32_t pixelOffset = GetLittle(bytes, 10, 4);
  const int width = static_cast<std::int32_t>(GetLittle(bytes, 18, 4));
  const int storedHeight = static_cast<std::int32_t>(GetLittle(bytes, 22, 4));
  const int bitsPerPixel = static_cast<int>(GetLittle(bytes, 28, 2));
  const std::uint32_t compression = GetLittle(bytes, 30, 4);
  // A negative height means top-down rows; the 65536 limits bound the pixel buffer's size.
  if (bitsPerPixel != 24 || compression != 0 || width <= 0 || storedHeight == 0 || width > 65536 ||
      storedHeight > 65536 || storedHeight < -65536) {
    error = path + " is not an uncompressed 24-bit BMP";
    return false;
  }
  const bool bottomUp = storedHeight > 0;
  const int height = bottomUp ? storedHeight : -storedHeight;
  const size_t rowSize = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
  // The pixel offset must lie inside the file, and the bytes after it must hold every padded row.
  if (pixelOffset > bytes.size() || bytes.size() - pixelOffset < rowSize * height) {
    error = path + " is shorter than its header says";
    return false;
  }
  image.width = width;
  image.height = height;
  image.pixels.assign(static_cast<size_t>(width) * height * 3, 0);
  for (int y = 0; y < height; ++y) {
    // For bottom-up files, image row y comes from stored row height - 1 - y; with height 4, y 0
    // reads the fourth stored row.
    const size_t row = pixelOffset + rowSize * (bottomUp ? height - 1 - y : y);
    for (int x = 0; x < width; ++x) {
      std::uint8_t* rgb = image.At(x, y);
      // Stored blue, green, red become red, green, blue.
      rgb[0] = bytes[row + 3 * x + 2];
      rgb[1] = bytes[row + 3 * x + 1];
      rgb[2] = bytes[row + 3 * x];
    }
  }
  return true;
}

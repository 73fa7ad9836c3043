/*
 * Checks BMP and WAV files held as bytes against what their headers claim. BmpHeaderProblem and
 * WavHeaderProblem return a message for a size the file cannot back, and an empty string
 * otherwise. IsPlainPcmWavHeader and IsPlainBmpHeader accept only one fixed header layout whose
 * sizes add up exactly to a given file size. Every multi-byte field is little-endian.
 */
#include "platform/media_headers.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace {

std::uint32_t LittleEndian32(const std::vector<unsigned char>& bytes, std::size_t at) {
  return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
         static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
}

int LittleEndian16(const std::vector<unsigned char>& bytes, std::size_t at) {
  return bytes[at] | bytes[at + 1] << 8;
}

bool StartsWith(const std::vector<unsigned char>& bytes, std::size_t at, const char* tag) {
  for (std::size_t index = 0; tag[index] != 0; ++index) {
    if (at + index >= bytes.size() || bytes[at + index] != static_cast<unsigned char>(tag[index])) return false;
  }
  return true;
}

// Uncompressed pixel rows (plain or with colour masks) have a size the header fixes.
constexpr std::uint32_t kBmpPlain = 0;
constexpr std::uint32_t kBmpBitFields = 3;
constexpr std::uint32_t kBmpAlphaBitFields = 6;

// Walks the chunks of a RIFF file from `first` on.
std::string ChunkProblem(const std::vector<unsigned char>& bytes, std::size_t first) {
  // Each chunk is a 4-byte name, a 4-byte length and its body. Fewer than 8 bytes left at the end
  // end the walk without complaint.
  std::size_t at = first;
  while (at + 8 <= bytes.size()) {
    const std::uint64_t length = LittleEndian32(bytes, at + 4);
    const std::uint64_t available = bytes.size() - (at + 8);
    // A 100-byte file whose chunk at 12 claims 200 bytes has 80 available and gets the message.
    if (length > available) {
      const std::string name(reinterpret_cast<const char*>(&bytes[at]), 4);
      return "its chunk \"" + name + "\" claims " + std::to_string(length) + " bytes, but only " +
             std::to_string(available) + " follow";
    }
    // Length 5 moves on 14 bytes. A missing pad byte after the last chunk only moves at past the
    // end, which stops the loop.
    at += 8 + static_cast<std::size_t>(length) + (length % 2);  // chunks are padded to even sizes
  }
  return {};
}

}  // namespace

std::string BmpHeaderProblem(const std::vector<unsigned char>& bytes) {
  if (!StartsWith(bytes, 0, "BM")) return {};
  // SDL reads a field past the end of a short file as 0 and still sizes the picture from the rest.
  constexpr std::size_t kHeaderBytes = 34;  // up to the compression field
  // Copies at most 34 bytes and pads with zeros, so each field below reads as SDL would read it
  // from a short file.
  const auto present = static_cast<long>(std::min(bytes.size(), kHeaderBytes));
  std::vector<unsigned char> header(bytes.begin(), bytes.begin() + present);
  header.resize(kHeaderBytes, 0);
  const std::uint32_t headerSize = LittleEndian32(header, 14);
  long long width = 0;
  long long height = 0;
  int bitsPerPixel = 0;
  std::uint32_t compression = kBmpPlain;
  // The 12-byte header keeps 16-bit width, height and bits per pixel at 18, 20 and 24, and has no
  // compression field.
  if (headerSize == 12) {  // the old OS/2 header: 16-bit sizes
    width = LittleEndian16(header, 18);
    height = LittleEndian16(header, 20);
    bitsPerPixel = LittleEndian16(header, 24);
  } else {
    width = static_cast<std::int32_t>(LittleEndian32(header, 18));
    height = static_cast<std::int32_t>(LittleEndian32(header, 22));
    bitsPerPixel = LittleEndian16(header, 28);
    compression = LittleEndian32(header, 30);
  }
  height = std::llabs(height);  // a negative height stores the rows top to bottom
  if (width <= 0 || height <= 0) return {};
  // Because || stops at the first true test, the product is only formed once both sides are within
  // the side limit, so it stays small.
  if (width > kLargestImageSide || height > kLargestImageSide || width * height > kLargestImagePixels) {
    return "claims " + std::to_string(width) + " x " + std::to_string(height) +
           " pixels, more than a picture of the game can have";
  }
  if (compression != kBmpPlain && compression != kBmpBitFields && compression != kBmpAlphaBitFields) return {};
  if (bitsPerPixel <= 0 || bitsPerPixel > 32) return {};
  // Rows are padded to 4 bytes: width 3 at 24 bits gives (72 + 31) / 32 * 4 = 12 bytes a row.
  const long long rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
  const long long pixelOffset = LittleEndian32(header, 10);
  // This is negative when the pixel offset lies past the end, and the message then says 0 follow.
  const long long available = static_cast<long long>(bytes.size()) - pixelOffset;
  if (rowBytes * height > available) {
    return "is cut short: its header claims " + std::to_string(rowBytes * height) + " bytes of pixels, but only " +
           std::to_string(available < 0 ? 0 : available) + " follow";
  }
  return {};
}

std::string WavHeaderProblem(const std::vector<unsigned char>& bytes) {
  // Unlike a BMP, bytes that are not a WAV count as a problem.
  if (!StartsWith(bytes, 0, "RIFF") || !StartsWith(bytes, 8, "WAVE")) return "it is not a WAV file";
  return ChunkProblem(bytes, 12);
}

bool IsPlainPcmWav(const std::vector<unsigned char>& bytes) { return IsPlainPcmWavHeader(bytes, bytes.size()); }

// Reads only the first 44 bytes: RIFF header, fmt chunk with a 16-byte body, and data chunk
// header. fileSize can exceed bytes.size() when only the header was read.
bool IsPlainPcmWavHeader(const std::vector<unsigned char>& bytes, std::uint64_t fileSize) {
  constexpr std::size_t kFormatAt = 12;
  constexpr std::size_t kFormatBytes = 16;
  constexpr std::size_t kDataAt = kFormatAt + 8 + kFormatBytes;
  constexpr std::size_t kHeaderBytes = kDataAt + 8;
  static_assert(kHeaderBytes == kPlainPcmWavHeaderBytes);
  constexpr int kIntegerPcm = 1;
  constexpr int kMostChannels = 8;
  constexpr std::uint32_t kHighestRate = 384000;
  if (bytes.size() < kHeaderBytes || fileSize < kHeaderBytes || !StartsWith(bytes, 0, "RIFF") || !StartsWith(bytes, 8, "WAVE")) return false;
  if (LittleEndian32(bytes, 4) != fileSize - 8) return false;
  if (!StartsWith(bytes, kFormatAt, "fmt ") || LittleEndian32(bytes, kFormatAt + 4) != kFormatBytes) return false;

  const int formatTag = LittleEndian16(bytes, kFormatAt + 8);
  const int channels = LittleEndian16(bytes, kFormatAt + 10);
  const std::uint32_t rate = LittleEndian32(bytes, kFormatAt + 12);
  const std::uint32_t byteRate = LittleEndian32(bytes, kFormatAt + 16);
  const int blockAlign = LittleEndian16(bytes, kFormatAt + 20);
  const int bitsPerSample = LittleEndian16(bytes, kFormatAt + 22);
  if (formatTag != kIntegerPcm || channels < 1 || channels > kMostChannels) return false;
  if (bitsPerSample != 8 && bitsPerSample != 16 && bitsPerSample != 24 && bitsPerSample != 32) return false;
  if (rate == 0 || rate > kHighestRate) return false;
  // Stereo 16-bit at 44100 needs blockAlign 4 and byteRate 176400. The largest allowed product,
  // 384000 * 32, fits in 32 bits.
  if (blockAlign != channels * bitsPerSample / 8 || byteRate != rate * static_cast<std::uint32_t>(blockAlign)) {
    return false;
  }

  if (!StartsWith(bytes, kDataAt, "data")) return false;
  const std::uint64_t dataBytes = LittleEndian32(bytes, kDataAt + 4);
  if (dataBytes == 0 || dataBytes % static_cast<std::uint64_t>(blockAlign) != 0) return false;
  // The data must run to the file's end, with one pad byte after an odd length and nothing after
  // it, so 1000 data bytes need a 1044-byte file.
  return kHeaderBytes + dataBytes + (dataBytes % 2) == fileSize;
}

bool IsPlainBmpHeader(const std::vector<unsigned char>& bytes, std::uint64_t fileSize, int& width, int& height) {
  constexpr std::uint32_t kInfoHeaderBytes = 40;
  if (bytes.size() < kPlainBmpHeaderBytes || fileSize < kPlainBmpHeaderBytes || !StartsWith(bytes, 0, "BM")) return false;
  // The stated file size must be exact, and the pixels must start right after the headers.
  if (LittleEndian32(bytes, 2) != fileSize || LittleEndian32(bytes, 10) != kPlainBmpHeaderBytes) return false;
  if (LittleEndian32(bytes, 14) != kInfoHeaderBytes || LittleEndian16(bytes, 26) != 1) return false;
  const int bitsPerPixel = LittleEndian16(bytes, 28);
  if ((bitsPerPixel != 24 && bitsPerPixel != 32) || LittleEndian32(bytes, 30) != kBmpPlain) return false;
  const long long claimedWidth = static_cast<std::int32_t>(LittleEndian32(bytes, 18));
  // A negative height (rows stored top to bottom) is accepted, and height comes back positive.
  const long long claimedHeight = std::llabs(static_cast<std::int32_t>(LittleEndian32(bytes, 22)));
  if (claimedWidth <= 0 || claimedHeight <= 0 || claimedWidth > kLargestImageSide || claimedHeight > kLargestImageSide ||
      claimedWidth * claimedHeight > kLargestImagePixels) {
    return false;
  }
  const long long rowBytes = (claimedWidth * bitsPerPixel + 31) / 32 * 4;
  // There is no slack: 2 x 2 at 24 bits is two 8-byte rows, so the file must be the header bytes
  // plus 16.
  if (static_cast<std::uint64_t>(kPlainBmpHeaderBytes + rowBytes * claimedHeight) != fileSize) return false;
  width = static_cast<int>(claimedWidth);
  height = static_cast<int>(claimedHeight);
  return true;
}

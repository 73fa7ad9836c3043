#include "platform/media_headers.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

void Put16(Bytes& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<unsigned char>(value);
  bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int index = 0; index < 4; ++index) bytes[at + index] = static_cast<unsigned char>(value >> (8 * index));
}

// A BMP with the usual 40-byte header and `pixelBytes` bytes after it, whatever the header claims.
Bytes Bmp(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression, std::size_t pixelBytes) {
  Bytes bytes(54 + pixelBytes, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  Put32(bytes, 10, 54);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, static_cast<std::uint32_t>(width));
  Put32(bytes, 22, static_cast<std::uint32_t>(height));
  Put16(bytes, 26, 1);
  Put16(bytes, 28, bits);
  Put32(bytes, 30, compression);
  return bytes;
}

// The old 12-byte OS/2 header with 16-bit sizes.
Bytes CoreHeaderBmp(int width, int height, std::size_t pixelBytes) {
  Bytes bytes(26 + pixelBytes, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  Put32(bytes, 10, 26);
  Put32(bytes, 14, 12);
  Put16(bytes, 18, width);
  Put16(bytes, 20, height);
  Put16(bytes, 22, 1);
  Put16(bytes, 24, 24);
  return bytes;
}

Bytes Cut(Bytes bytes, std::size_t size) {
  bytes.resize(size);
  return bytes;
}

struct BmpCase {
  const char* what;
  Bytes bytes;
  std::string problem;  // empty: the file may go to SDL
};

TEST(MediaHeadersTest, BmpHeadersAreCheckedAgainstTheLimitsAndTheFileSize) {
  const BmpCase cases[] = {
      {"a whole 4 x 3 picture", Bmp(4, 3, 24, 0, 36), ""},
      {"rows stored top to bottom", Bmp(4, -3, 24, 0, 36), ""},
      {"rows padded to four bytes", Bmp(3, 2, 24, 0, 24), ""},
      {"an old OS/2 header", CoreHeaderBmp(4, 2, 24), ""},
      {"not a BMP: left to SDL", Bytes{'G', 'I', 'F', '8', '9', 'a'}, ""},
      {"no size at all: left to SDL", Bmp(0, 3, 24, 0, 0), ""},
      {"run-length pixels cannot be sized", Bmp(4096, 4096, 8, 1, 10), ""},
      {"one pixel too wide", Bmp(16385, 1, 24, 1, 0),
       "claims 16385 x 1 pixels, more than a picture of the game can have"},
      {"one row too many in all", Bmp(4096, 4097, 8, 1, 0),
       "claims 4096 x 4097 pixels, more than a picture of the game can have"},
      {"most negative height", Bmp(2, INT_MIN, 24, 0, 0),
       "claims 2 x 2147483648 pixels, more than a picture of the game can have"},
      {"found by the fuzzer: 721 million pixels wide in 78 bytes", Bmp(721420290, 2, 16, 3, 24),
       "claims 721420290 x 2 pixels, more than a picture of the game can have"},
      {"found by the fuzzer: the sizes of a file that ends inside its header", Cut(Bmp(1048576, 10240, 8, 0, 0), 26),
       "claims 1048576 x 10240 pixels, more than a picture of the game can have"},
      {"cut short in its last row", Cut(Bmp(4, 3, 24, 0, 36), 54 + 30),
       "is cut short: its header claims 36 bytes of pixels, but only 30 follow"},
      {"cut inside the header", Cut(Bmp(4, 3, 24, 0, 36), 40),
       "is cut short: its header claims 36 bytes of pixels, but only 0 follow"},
      {"colour masks are uncompressed", Bmp(2, 2, 32, 3, 15),
       "is cut short: its header claims 16 bytes of pixels, but only 15 follow"},
  };
  for (const BmpCase& test : cases) {
    EXPECT_EQ(BmpHeaderProblem(test.bytes), test.problem) << test.what;
  }
}

Bytes Chunk(const char* name, std::uint32_t claimedSize, std::size_t realSize) {
  Bytes bytes(8 + realSize, 0x11);
  for (int index = 0; index < 4; ++index) bytes[index] = static_cast<unsigned char>(name[index]);
  Put32(bytes, 4, claimedSize);
  return bytes;
}

Bytes Wav(std::initializer_list<Bytes> chunks) {
  Bytes bytes = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  for (const Bytes& chunk : chunks) bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
  return bytes;
}

struct WavCase {
  const char* what;
  Bytes bytes;
  std::string problem;
};

TEST(MediaHeadersTest, WavChunksMustFitInTheFile) {
  const WavCase cases[] = {
      {"format and samples", Wav({Chunk("fmt ", 16, 16), Chunk("data", 8, 8)}), ""},
      {"an odd chunk padded to an even size", Wav({Chunk("LIST", 3, 4), Chunk("data", 2, 2)}), ""},
      {"the last odd chunk without its padding", Wav({Chunk("fmt ", 16, 16), Chunk("data", 3, 3)}), ""},
      {"a header with no chunks", Wav({}), ""},
      {"found by the fuzzer: a data chunk of 4 gigabytes", Wav({Chunk("fmt ", 16, 16), Chunk("data", 0xFFFF0028u, 89)}),
       "its chunk \"data\" claims 4294901800 bytes, but only 89 follow"},
      {"one byte short", Wav({Chunk("fmt ", 16, 16), Chunk("data", 9, 8)}),
       "its chunk \"data\" claims 9 bytes, but only 8 follow"},
      {"empty", Bytes{}, "it is not a WAV file"},
      {"a RIFF of another kind", Bytes{'R', 'I', 'F', 'F', 4, 0, 0, 0, 'A', 'V', 'I', ' '}, "it is not a WAV file"},
      {"an AIFF file", Bytes{'F', 'O', 'R', 'M', 0, 0, 0, 4, 'A', 'I', 'F', 'F'}, "it is not a WAV file"},
      {"a picture", Bmp(1, 1, 24, 0, 4), "it is not a WAV file"},
  };
  for (const WavCase& test : cases) {
    EXPECT_EQ(WavHeaderProblem(test.bytes), test.problem) << test.what;
  }
}

}  // namespace

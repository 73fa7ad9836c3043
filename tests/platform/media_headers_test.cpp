/*
 * Checks the header checks that run before SDL sees a picture or a sound. Byte images of BMP and
 * WAV files are built by hand with little-endian field writers, then passed to BmpHeaderProblem
 * and WavHeaderProblem, which must return the expected message or an empty string. They are also
 * passed to IsPlainBmpHeader, IsPlainPcmWav and IsPlainPcmWavHeader, which must accept exactly the
 * listed canonical files. Every file called plain is then decoded by SDL from memory, and the
 * decoded size or sample length must equal what the check reported or the header states.
 */
#include "platform/media_headers.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

// Writes the low 16 bits, low byte first; at + 1 must lie inside bytes.
void Put16(Bytes& bytes, std::size_t at, int value) {
  bytes[at] = static_cast<unsigned char>(value);
  bytes[at + 1] = static_cast<unsigned char>(value >> 8);
}

// Writes four bytes, low byte first, as BMP and RIFF fields are stored.
void Put32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int index = 0; index < 4; ++index) bytes[at + index] = static_cast<unsigned char>(value >> (8 * index));
}

// A BMP with the usual 40-byte header and `pixelBytes` bytes after it, whatever the header claims.
Bytes Bmp(std::int32_t width, std::int32_t height, int bits, std::uint32_t compression, std::size_t pixelBytes) {
  // 54 bytes are the 14-byte file header plus the 40-byte info header. Every field not written
  // below, including the image size at 34, stays zero.
  Bytes bytes(54 + pixelBytes, 0);
  bytes[0] = 'B';
  bytes[1] = 'M';
  // The file size field holds the real total, so a case built here agrees with its own length.
  Put32(bytes, 2, static_cast<std::uint32_t>(bytes.size()));
  Put32(bytes, 10, 54);
  Put32(bytes, 14, 40);
  Put32(bytes, 18, static_cast<std::uint32_t>(width));
  // The cast keeps the two's-complement bits, so a negative height is written as a BMP with rows
  // stored top to bottom.
  Put32(bytes, 22, static_cast<std::uint32_t>(height));
  Put16(bytes, 26, 1);
  Put16(bytes, 28, bits);
  Put32(bytes, 30, compression);
  return bytes;
}

// The old 12-byte OS/2 header with 16-bit sizes.
Bytes CoreHeaderBmp(int width, int height, std::size_t pixelBytes) {
  // 26 bytes are the 14-byte file header plus the 12-byte core header. Its width, height, planes
  // and bit count are 16-bit fields at 18, 20, 22 and 24.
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

// Takes a copy and truncates it; every call here passes a size no larger than the input.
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
  // Pixel sizes use rows padded to four bytes. 4 x 3 at 24 bits is 12 bytes a row, so 36 bytes. 3
  // x 2 is 9 bytes padded to 12, so 24 bytes. The size cases sit one past the limits. They are
  // reported before compression or file length are considered: a run-length 4096 x 4097 file and
  // one cut at 26 bytes, which still holds width and height, are both refused for size. INT_MIN as
  // a height is reported as 2147483648. Compression 3 at 32 bits is sized like plain pixels, 2 x 2
  // x 4 = 16 bytes.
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

// Copies the file and overwrites one 32-bit field, to spoil a single header value of an otherwise
// canonical file.
Bytes WithField32(Bytes bytes, std::size_t at, std::uint32_t value) {
  Put32(bytes, at, value);
  return bytes;
}

Bytes WithField16(Bytes bytes, std::size_t at, int value) {
  Put16(bytes, at, value);
  return bytes;
}

// A file, and whether a header check must call it plain (known good without decoding).
struct PlainCase {
  const char* what;
  Bytes bytes;
  bool plain;
};

// Without drawing the game takes a picture's size from a header this check calls plain and never
// decodes it, so every such file must be one SDL decodes, to exactly that size.
TEST(MediaHeadersTest, PlainBmpsAreExactlyTheCanonicalOnesAndSdlDecodesThemToTheirSize) {
  const Bytes picture = Bmp(5, 3, 24, 0, 48);
  // The picture is 5 x 3 at 24 bits: 15 bytes a row padded to 16, so 48 bytes. The refused cases
  // each change one thing: the length is one byte more or less, a header field is off, a bit depth
  // other than 24 or 32 is used, compression is present, a size is zero or too large, or the file
  // is no BMP.
  const PlainCase cases[] = {
      {"24 bits, rows padded, as the game's own files", picture, true},
      {"32 bits", Bmp(3, 2, 32, 0, 24), true},
      {"rows stored top to bottom", Bmp(5, -3, 24, 0, 48), true},
      {"one pixel", Bmp(1, 1, 24, 0, 4), true},
      {"empty", Bytes{}, false},
      {"only the header", Cut(picture, 54), false},
      {"cut inside the header", Cut(picture, 40), false},
      {"cut inside the last row", Cut(picture, picture.size() - 1), false},
      {"a byte after the last row", Bmp(5, 3, 24, 0, 49), false},
      {"the file size field one short", WithField32(picture, 2, static_cast<std::uint32_t>(picture.size() - 1)), false},
      {"the pixels further on", WithField32(picture, 10, 58), false},
      {"a longer header", WithField32(picture, 14, 108), false},
      {"two planes", WithField16(picture, 26, 2), false},
      {"8 bits with a palette", Bmp(4, 4, 8, 0, 16), false},
      {"16 bits", Bmp(2, 2, 16, 0, 8), false},
      {"colour masks", Bmp(3, 2, 32, 3, 24), false},
      {"run-length pixels", Bmp(4, 4, 24, 1, 48), false},
      {"no width", Bmp(0, 3, 24, 0, 0), false},
      {"no height", Bmp(5, 0, 24, 0, 0), false},
      {"wider than a picture of the game", Bmp(16385, 1, 24, 0, 49156), false},
      {"not a BMP", Bytes(60, 'x'), false},
  };
  for (const PlainCase& test : cases) {
    // Starting at -1 means a plain verdict that left width or height unset cannot match SDL's
    // surface.
    int width = -1;
    int height = -1;
    // Only the first kPlainBmpHeaderBytes bytes are passed, with the full length given separately,
    // as for a file that is not read whole.
    const Bytes header = Cut(test.bytes, std::min(test.bytes.size(), kPlainBmpHeaderBytes));
    EXPECT_EQ(IsPlainBmpHeader(header, test.bytes.size(), width, height), test.plain) << test.what;
    if (!test.plain) continue;
    SDL_RWops* source = SDL_RWFromConstMem(test.bytes.data(), static_cast<int>(test.bytes.size()));
    // Passing 1 makes SDL close the memory source whether decoding succeeds or fails.
    SDL_Surface* surface = SDL_LoadBMP_RW(source, 1);
    ASSERT_NE(surface, nullptr) << test.what << ": " << SDL_GetError();
    // For the top-down case SDL's surface is 3 rows high, so the check must report the height as
    // positive 3, not the stored -3.
    EXPECT_EQ(surface->w, width) << test.what;
    EXPECT_EQ(surface->h, height) << test.what;
    SDL_FreeSurface(surface);
  }
}

// Builds a chunk with a 4-character id and a claimed size, followed by realSize filler bytes of
// 0x11. Claimed and real sizes may differ, to build broken files. name must have at least four
// characters.
Bytes Chunk(const char* name, std::uint32_t claimedSize, std::size_t realSize) {
  Bytes bytes(8 + realSize, 0x11);
  for (int index = 0; index < 4; ++index) bytes[index] = static_cast<unsigned char>(name[index]);
  Put32(bytes, 4, claimedSize);
  return bytes;
}

// A 12-byte RIFF header. The size at offset 4 is set to the total minus 8, covering WAVE and every
// chunk, so only chunk sizes can be wrong in these files.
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
  // An odd chunk such as LIST with 3 claimed bytes is followed by one pad byte, yet the last chunk
  // may end without its pad. 0xFFFF0028 is reported as 4294901800 bytes against the 89 present.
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

// A canonical PCM WAV: the 16-byte format chunk, then the samples (zero-padded to an even size).
struct PcmFormat {
  // The defaults are 16-bit stereo at 44100 Hz. A block is 2 channels x 2 bytes = 4, and the byte
  // rate is the rate times the block.
  int formatTag = 1;
  int channels = 2;
  std::uint32_t rate = 44100;
  int bitsPerSample = 16;
  int blockAlign = 4;
  std::uint32_t byteRate = 44100 * 4;
};

// The format fields sit at chunk offsets 8, 10, 12, 16, 20 and 22. The data chunk claims dataBytes
// but holds that many rounded up to even, so 101 claimed bytes get 102 real ones.
Bytes PcmWav(const PcmFormat& format, std::uint32_t dataBytes) {
  Bytes formatChunk = Chunk("fmt ", 16, 16);
  Put16(formatChunk, 8, format.formatTag);
  Put16(formatChunk, 10, format.channels);
  Put32(formatChunk, 12, format.rate);
  Put32(formatChunk, 16, format.byteRate);
  Put16(formatChunk, 20, format.blockAlign);
  Put16(formatChunk, 22, format.bitsPerSample);
  return Wav({formatChunk, Chunk("data", dataBytes, dataBytes + dataBytes % 2)});
}

Bytes WithRiffSize(Bytes bytes, std::uint32_t size) {
  Put32(bytes, 4, size);
  return bytes;
}

// Updating the RIFF size after appending leaves the extra chunk as the only difference from the
// plain file.
Bytes Appended(Bytes bytes, const Bytes& more) {
  bytes.insert(bytes.end(), more.begin(), more.end());
  Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
  return bytes;
}

// 36 is the 12-byte RIFF header plus the 24-byte format chunk, so the new chunk lands between the
// format and the data.
Bytes WithChunkBetween(const Bytes& plain, const Bytes& chunk) {
  Bytes bytes(plain.begin(), plain.begin() + 36);
  bytes.insert(bytes.end(), chunk.begin(), chunk.end());
  bytes.insert(bytes.end(), plain.begin() + 36, plain.end());
  Put32(bytes, 4, static_cast<std::uint32_t>(bytes.size() - 8));
  return bytes;
}

// Without a sound device the game skips decoding a file this check calls plain, so every file it
// calls plain must be one SDL decodes, to exactly the samples its data chunk holds.
TEST(MediaHeadersTest, PlainPcmWavsAreExactlyTheCanonicalOnesAndSdlDecodesThem) {
  const Bytes stereo = PcmWav({}, 400);
  // The stereo file holds 400 bytes, 100 frames of 4 bytes. "A half sample frame" uses 402 bytes,
  // which is not a multiple of 4. "The RIFF size one short" stores the length minus 9 instead of
  // minus 8. The 24-bit case holds 60 bytes, 10 frames of 6 bytes.
  PlainCase cases[] = {
      {"16-bit stereo, as the game's own files", stereo, true},
      {"8-bit mono", PcmWav({1, 1, 22050, 8, 1, 22050}, 101), true},
      {"24-bit stereo", PcmWav({1, 2, 48000, 24, 6, 48000 * 6}, 60), true},
      {"32-bit, six channels", PcmWav({1, 6, 8000, 32, 24, 8000 * 24}, 240), true},
      {"empty", Bytes{}, false},
      {"only the RIFF header", Wav({}), false},
      {"cut inside the format chunk", Cut(stereo, 30), false},
      {"cut inside the samples", Cut(stereo, stereo.size() - 2), false},
      {"the RIFF size one short", WithRiffSize(stereo, static_cast<std::uint32_t>(stereo.size() - 9)), false},
      {"the RIFF size zero", WithRiffSize(stereo, 0), false},
      {"float samples", PcmWav({3, 2, 44100, 32, 8, 44100 * 8}, 400), false},
      {"ADPCM", PcmWav({2, 2, 44100, 4, 2048, 44100}, 2048), false},
      {"extensible format", PcmWav({0xFFFE, 2, 44100, 16, 4, 44100 * 4}, 400), false},
      {"no channels", PcmWav({1, 0, 44100, 16, 0, 0}, 400), false},
      {"nine channels", PcmWav({1, 9, 44100, 16, 18, 44100 * 18}, 36), false},
      {"no sample rate", PcmWav({1, 2, 0, 16, 4, 0}, 400), false},
      {"12-bit samples", PcmWav({1, 2, 44100, 12, 3, 44100 * 3}, 300), false},
      {"a block too small for its samples", PcmWav({1, 2, 44100, 16, 2, 44100 * 2}, 400), false},
      {"a byte rate that does not match", PcmWav({1, 2, 44100, 16, 4, 44100}, 400), false},
      {"a half sample frame at the end", PcmWav({}, 402), false},
      {"no samples", PcmWav({}, 0), false},
      {"another chunk before the samples", WithChunkBetween(stereo, Chunk("LIST", 4, 4)), false},
      {"a chunk after the samples", Appended(stereo, Chunk("LIST", 4, 4)), false},
      {"a longer format chunk", Wav({Chunk("fmt ", 18, 18), Chunk("data", 4, 4)}), false},
      {"the samples before the format", Wav({Chunk("data", 4, 4), Chunk("fmt ", 16, 16)}), false},
  };
  for (const PlainCase& test : cases) {
    EXPECT_EQ(IsPlainPcmWav(test.bytes), test.plain) << test.what;
    // Told from the header and the size alone, as for a file that is not read whole.
    const Bytes header = Cut(test.bytes, std::min(test.bytes.size(), kPlainPcmWavHeaderBytes));
    // The header-only verdict must agree with the whole-file verdict in every case.
    EXPECT_EQ(IsPlainPcmWavHeader(header, test.bytes.size()), test.plain) << test.what;
    if (!test.plain) continue;
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 length = 0;
    SDL_RWops* source = SDL_RWFromConstMem(test.bytes.data(), static_cast<int>(test.bytes.size()));
    ASSERT_NE(SDL_LoadWAV_RW(source, 1, &format, &samples, &length), nullptr) << test.what << ": " << SDL_GetError();
    // In these files, byte 34 is the format chunk's bits per sample (12 + 22) and byte 22 its
    // channel count (12 + 10). Bytes 40 and 41 are the low half of the data chunk's size, which
    // suffices because every size here is under 65536.
    const int bitsPerSample = test.bytes[34];
    // For the 24-bit case, 60 data bytes must come back from SDL as 60 / 3 x 4 = 80.
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(test.bytes[40]) | test.bytes[41] << 8;
    // SDL widens 24-bit samples to 32 bits.
    EXPECT_EQ(length, bitsPerSample == 24 ? dataBytes / 3 * 4 : dataBytes) << test.what;
    EXPECT_EQ(format.channels, test.bytes[22]) << test.what;
    SDL_FreeWAV(samples);
  }
}

}  // namespace

// What the headers of BMP and WAV files claim, checked against the file's real size before SDL
// reads them: SDL takes the sizes a header claims at face value and allocates them, so a damaged
// file of a few bytes could ask for gigabytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest picture the game accepts, in pixels per side and in all; its sheets are far smaller.
constexpr long long kLargestImageSide = 16384;
constexpr long long kLargestImagePixels = 4096LL * 4096LL;

// Why the BMP header cannot be taken (dimensions beyond the limits, or more pixel bytes than the
// file holds), or empty. A file that is no BMP at all is left to SDL's own check.
std::string BmpHeaderProblem(const std::vector<unsigned char>& bytes);

// Why the file cannot be taken as a WAV sound: it is no RIFF WAVE file (the game's sounds are all
// WAV; other formats would reach decoders that the headless game never uses), or a chunk claims
// more bytes than the file holds. Empty when the file may go to SDL.
std::string WavHeaderProblem(const std::vector<unsigned char>& bytes);

// True when the file is a canonical PCM WAV that SDL reads exactly as its header says: a RIFF size
// equal to the file's, a 16-byte "fmt " chunk of integer PCM (8, 16, 24 or 32 bits, 1 to 8
// channels, consistent block and byte rates) and right after it a "data" chunk of whole sample
// frames that ends the file. Such a file needs no decoding to know it plays; anything else,
// damaged or merely unusual, does.
bool IsPlainPcmWav(const std::vector<unsigned char>& bytes);
// The same, told from the file's first bytes (at least kPlainPcmWavHeaderBytes) and its size.
constexpr std::size_t kPlainPcmWavHeaderBytes = 44;
bool IsPlainPcmWavHeader(const std::vector<unsigned char>& start, std::uint64_t fileSize);

// True when the file is a canonical BMP that SDL reads exactly as its header says: "BM" with the
// file's own size, the usual 40-byte header, one plane of uncompressed 24- or 32-bit pixels right
// after it, a size within the game's limits, and rows that end the file. Its size is then known
// from the header alone; anything else, damaged or merely unusual, has to be decoded.
constexpr std::size_t kPlainBmpHeaderBytes = 54;
bool IsPlainBmpHeader(const std::vector<unsigned char>& start, std::uint64_t fileSize, int& width, int& height);

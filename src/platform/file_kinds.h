// The kinds of file the game reads, each with the most bytes it reads of one. A file over its
// limit is refused before anything is allocated for it, as a damaged one is: a sparse file of
// 100 GB costs nothing on disk and must not cost that much memory either. Every limit leaves
// wide room above the largest file of its kind the game ships (sizes from `ls -l build/data/*`).
#pragma once

#include <cstdint>

struct FileKind {
  const char* name;  // as a message names one: "a picture"
  std::uint64_t sizeLimit;
};

constexpr std::uint64_t kMebibyte = 1024 * 1024;

// The largest picture a BMP header may claim (4096 x 4096 pixels at 32 bits, see
// media_headers.h) with room for its header and palette; the game's largest is 0.9 MB.
constexpr FileKind kPictureFile = {"a picture", 64 * kMebibyte + 64 * 1024};
// A minute and a half of CD-quality sound; the game's effects are under 100 KB.
constexpr FileKind kSoundEffectFile = {"a sound effect", 16 * kMebibyte};
// Twelve minutes of CD-quality sound; the game's tracks are loops of under 7 MB.
constexpr FileKind kMusicFile = {"a music track", 128 * kMebibyte};
// A mapping line is some 100 to 200 bytes: room for about 100000 of them, far more pads than exist.
constexpr FileKind kPadMappingFile = {"a pad mapping file", 16 * kMebibyte};
// Hours of play recorded with a change in every frame; what such a script costs in memory is worked
// out in input_script.h.
constexpr FileKind kInputScriptFile = {"an input script", 16 * kMebibyte};
// A settings file is a dozen short lines; anything this long is not one.
constexpr FileKind kSettingsFile = {"a settings file", 64 * 1024};
// The save record is 34 bytes; bytes after it are kept when the game writes the file.
constexpr FileKind kSaveFile = {"a save file", 64 * 1024};
// A map's layers sit at fixed offsets and end 1238485 bytes in: the reader never reads further,
// so a longer file costs no more than a full map, and any size is taken.
constexpr FileKind kMapFile = {"a map", UINT64_MAX};

// Writing the save file so that it is never half old and half new: the whole record goes into a
// new file beside it, which then takes its place in one rename.
#pragma once

#include <sys/stat.h>

#include <string>
#include <vector>

// Replaces the file at `path` by `bytes` (the old file's whole contents, or the shipped file's
// for a first copy) with the marker and the five pad buttons of `input.padButton` written in, as
// WriteSaveData writes them. The new file is made under a name of its own beside `path` (never
// through a link, never another instance's), synced, renamed over `path`, and the folder synced.
// `old` is the replaced file's status, whose mode and owner the new file takes; nullptr for a
// file made new.
struct SaveReplacement {
  bool replaced = false;  // the new file has taken the old one's place
  std::string problem;    // what went wrong, worded to follow the file's name; empty when nothing did
};
SaveReplacement ReplaceSaveFile(const std::string& path, const std::vector<unsigned char>& bytes,
                                const struct stat* old);

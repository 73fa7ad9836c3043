// A private working folder for the fuzz targets whose readers take file names: each input is
// written to the file the game would read, in a folder that belongs to this process alone.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

// Makes a fresh folder (in $TMPDIR, else /dev/shm when there is one, else /tmp) and moves into it.
// The folder is removed when the process ends.
inline std::string EnterFuzzFolder() {
  std::string base = "/tmp";
  if (const char* temporary = std::getenv("TMPDIR"); temporary != nullptr && temporary[0] == '/') {
    base = temporary;
  } else if (access("/dev/shm", W_OK) == 0) {
    base = "/dev/shm";
  }
  std::string pattern = base + "/fulgorama-fuzz-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr || chdir(pattern.c_str()) != 0) {
    std::perror("fuzz folder");
    std::abort();
  }
  static std::string folder;
  folder = pattern;
  std::atexit([] {
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  });
  return pattern;
}

// Replaces the file's contents with the input.
inline void WriteFuzzFile(const char* path, const unsigned char* data, size_t size) {
  std::FILE* file = std::fopen(path, "wb");
  if (file == nullptr) {
    std::perror(path);
    std::abort();
  }
  if (size > 0 && std::fwrite(data, 1, size, file) != size) std::abort();
  std::fclose(file);
}

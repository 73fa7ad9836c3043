// The save file as the title reads it at every entry, and the key configuration's write to it.
// The write touches only the marker and the five fields, never shortens the file, and leaves no
// temporary file behind.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz_folder.h"
#include "input/input_state.h"
#include "platform/new_files.h"
#include "ui/save_data.h"
#include "ui/save_file.h"

namespace {

std::vector<unsigned char> ReadBack(const char* path) {
  std::vector<unsigned char> bytes;
  std::FILE* file = std::fopen(path, "rb");
  if (file == nullptr) std::abort();
  int byte = 0;
  while ((byte = std::fgetc(file)) != EOF) bytes.push_back(static_cast<unsigned char>(byte));
  std::fclose(file);
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  EnterFuzzFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr const char* kPath = "save_data.dat";
  SaveFilePlaces places;
  places.dataFile = kPath;  // no player's copy: the write goes to this file

  WriteFuzzFile(kPath, data, size);
  ResetInput();
  LoadSavedButtons(places);
  // Whatever the file held, every configurable button is a pad button the key configuration offers.
  for (int button = 0; button < Button::ConfigurableCount; ++button) {
    if (input.padButton[button] < kLowestPadButton || input.padButton[button] > kHighestPadButton) std::abort();
  }

  input.padButton[Button::Fire] = 9;
  const bool stored = StoreSavedButtons(places);
  const std::vector<unsigned char> after = ReadBack(kPath);
  if (after.size() < size) std::abort();
  for (size_t at = 0; at < size; ++at) {
    const bool inMarker = at >= kSaveMarkerOffset && at < kSaveMarkerOffset + 4;
    const bool inButtons = at >= static_cast<size_t>(SavedButtonOffset(1)) && at < static_cast<size_t>(kSaveFileMinimumSize);
    const bool inField = inMarker || inButtons;
    if (!inField && after[at] != data[at]) std::abort();
  }
  if (std::FILE* left = std::fopen(TemporaryNameBeside(kPath, 0).c_str(), "rb")) {
    std::fclose(left);
    std::abort();
  }
  // What was stored reads back as stored.
  if (stored) {
    ResetInput();
    LoadSavedButtons(places);
    if (input.padButton[Button::Fire] != 9) std::abort();
  }
  return 0;
}

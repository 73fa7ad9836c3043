#include "ui/save_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "input/input_state.h"
#include "platform/file_system.h"
#include "ui/save_data.h"

namespace {

std::string lastReadReport;

// The data folder is the working directory; the message names it so the player can find the file.
void Report(const std::string& path, const std::string& what) {
  std::string shown = path;
  char folder[4096];
  if (!path.empty() && path[0] != '/' && getcwd(folder, sizeof folder) != nullptr) {
    shown = std::string(folder) + "/" + path;
  }
  std::fprintf(stderr, "fulgorama: %s %s\n", shown.c_str(), what.c_str());
}

bool Exists(const std::string& path) {
  struct stat status {};
  return !path.empty() && stat(path.c_str(), &status) == 0;
}

// Whether this process may write the existing file, tried the way the write would be made.
bool Writable(const std::string& path) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_NONBLOCK);
  if (descriptor < 0) return false;
  close(descriptor);
  return true;
}

bool ShippedFileIsReadOnly(const SaveFilePlaces& places) {
  return Exists(places.dataFile) && !Writable(places.dataFile);
}

void SetDefaultButtons() {
  for (const int button : {Button::Fire, Button::Lock, Button::Special, Button::Pause}) {
    input.padButton[button] = kDefaultPadButton[button];
  }
}

// Copies the shipped file to the player's folder through a temporary file, so a failed copy
// never leaves a half-written save file behind. Empty on success, else what went wrong.
std::string CopyToUserFile(const SaveFilePlaces& places) {
  std::vector<unsigned char> bytes;
  if (!ReadWholeFile(places.dataFile, bytes)) {
    return "cannot be made: " + places.dataFile + " cannot be read: " + std::strerror(errno);
  }
  const size_t slash = places.userFile.rfind('/');
  if (slash != std::string::npos && slash > 0 && !MakeFolders(places.userFile.substr(0, slash))) {
    return std::string("cannot be made: its folder cannot be made: ") + std::strerror(errno);
  }
  const std::string temporary = places.userFile + ".new";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return std::string("cannot be made: ") + std::strerror(errno);
  bool wrote = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  wrote = std::fflush(file) == 0 && wrote;
  const int error = errno;
  wrote = std::fclose(file) == 0 && wrote;
  if (!wrote || std::rename(temporary.c_str(), places.userFile.c_str()) != 0) {
    const std::string reason = std::strerror(wrote ? errno : error);
    std::remove(temporary.c_str());
    return "cannot be made: " + reason;
  }
  return {};
}

bool WriteInPlace(const std::string& path) {
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (file == nullptr) {
    Report(path, std::string("cannot be opened for writing: ") + std::strerror(errno) +
                     "; the new buttons last until the game ends");
    return false;
  }
  std::string problem;
  if (WriteSaveData(file, &problem) != 0) {
    Report(path, problem + "; the new buttons last until the game ends");
    return false;
  }
  return true;
}

}  // namespace

SaveFilePlaces CurrentSaveFilePlaces() {
  SaveFilePlaces places;
  places.dataFile = "save_data.dat";
  if (const std::string folder = UserDataFolder(); !folder.empty()) places.userFile = folder + "/save_data.dat";
  return places;
}

std::string SaveFileToRead(const SaveFilePlaces& places) {
  if (ShippedFileIsReadOnly(places) && Exists(places.userFile)) return places.userFile;
  return places.dataFile;
}

void LoadSavedButtons(const SaveFilePlaces& places) {
  const std::string path = SaveFileToRead(places);
  std::string problem;
  int result = SaveReadResult::NoAssignment;
  if (std::FILE* file = std::fopen(path.c_str(), "rb"); file != nullptr) {
    result = ReadSaveData(file, &problem);
  } else if (errno != ENOENT) {
    problem = std::string("cannot be read: ") + std::strerror(errno);
    result = SaveReadResult::Damaged;
  }
  if (result == SaveReadResult::Damaged) problem += "; the default buttons are used";
  if (result != SaveReadResult::Assigned) SetDefaultButtons();

  const std::string report = problem.empty() ? std::string() : path + " " + problem;
  if (!report.empty() && report != lastReadReport) Report(path, problem);
  lastReadReport = report;
}

bool StoreSavedButtons(const SaveFilePlaces& places) {
  if (!Exists(places.dataFile)) return false;  // never created: the buttons last until the game ends
  if (!ShippedFileIsReadOnly(places)) return WriteInPlace(places.dataFile);
  if (places.userFile.empty()) {
    Report(places.dataFile, std::string("cannot be written and there is no folder for a copy (") + kNoUserDataFolder +
                                "); the new buttons last until the game ends");
    return false;
  }
  if (!Exists(places.userFile)) {
    if (const std::string problem = CopyToUserFile(places); !problem.empty()) {
      Report(places.userFile, problem + "; the new buttons last until the game ends");
      return false;
    }
  }
  return WriteInPlace(places.userFile);
}

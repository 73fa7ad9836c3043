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
#include "ui/save_replace.h"

namespace {

constexpr const char* kButtonsLastUntilTheEnd = "; the new buttons last until the game ends";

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

// Anything at the name counts, a link to nowhere too: it is refused rather than written through.
bool Exists(const std::string& path) {
  struct stat status {};
  return !path.empty() && lstat(path.c_str(), &status) == 0;
}

bool IsLink(const std::string& path) {
  struct stat status {};
  return lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

// Whether this process may replace the existing file: write it (tried the way a write would be
// made, without waiting on a pipe) and make a new file beside it in its folder.
bool Replaceable(const std::string& path) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return false;
  close(descriptor);
  return faccessat(AT_FDCWD, FolderOf(path).c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

bool ShippedFileIsReadOnly(const SaveFilePlaces& places) {
  return Exists(places.dataFile) && !Replaceable(places.dataFile);
}

void SetDefaultButtons() {
  for (const int button : {Button::Fire, Button::Lock, Button::Special, Button::Pause}) {
    input.padButton[button] = kDefaultPadButton[button];
  }
}

// Why a save file could not be read, worded to follow its name.
std::string ReadProblem(const std::string& refusal, int error) {
  return refusal.empty() ? std::string("cannot be read: ") + std::strerror(error) : refusal;
}

// Writes the buttons into `target`, a new file made from `source`'s bytes when the two differ (the
// player's first copy of the shipped file). False after one message when they did not get there.
bool StoreInto(const std::string& target, const std::string& source) {
  const bool copying = target != source;
  if (IsLink(target)) {
    Report(target, std::string("is a symbolic link, left as it is") + kButtonsLastUntilTheEnd);
    return false;
  }
  std::vector<unsigned char> bytes;
  std::string refusal;
  if (!ReadWholeFile(source, kSaveFile, bytes, &refusal)) {
    const std::string problem = ReadProblem(refusal, errno);
    Report(target, copying ? "cannot be made: " + source + " " + problem + kButtonsLastUntilTheEnd
                           : problem + ", left as it is" + kButtonsLastUntilTheEnd);
    return false;
  }
  if (copying && !MakeFolders(FolderOf(target))) {
    Report(target, std::string("cannot be made: its folder cannot be made: ") + std::strerror(errno) +
                       kButtonsLastUntilTheEnd);
    return false;
  }
  struct stat old {};
  const bool replacing = !copying && stat(target.c_str(), &old) == 0;
  const SaveReplacement replacement = ReplaceSaveFile(target, bytes, replacing ? &old : nullptr);
  if (replacement.replaced) {
    if (!replacement.problem.empty()) Report(target, replacement.problem);
    return true;
  }
  Report(target, replacement.problem + kButtonsLastUntilTheEnd);
  return false;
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
  std::uint64_t size = 0;
  std::string refusal;
  const int descriptor = OpenFileToRead(path, kSaveFile, size, &refusal);
  std::FILE* file = descriptor >= 0 ? fdopen(descriptor, "rb") : nullptr;
  if (file != nullptr) {
    result = ReadSaveData(file, &problem);
  } else if (descriptor >= 0 || errno != ENOENT) {
    problem = ReadProblem(refusal, errno);
    result = SaveReadResult::Damaged;
    if (descriptor >= 0) close(descriptor);
  }
  if (result == SaveReadResult::Damaged) problem += "; the default buttons are used";
  if (result != SaveReadResult::Assigned) SetDefaultButtons();

  const std::string report = problem.empty() ? std::string() : path + " " + problem;
  if (!report.empty() && report != lastReadReport) Report(path, problem);
  lastReadReport = report;
}

bool StoreSavedButtons(const SaveFilePlaces& places) {
  if (!Exists(places.dataFile)) return false;  // never created: the buttons last until the game ends
  if (!ShippedFileIsReadOnly(places)) return StoreInto(places.dataFile, places.dataFile);
  if (places.userFile.empty()) {
    Report(places.dataFile, std::string("cannot be written and there is no folder for a copy (") + kNoUserDataFolder +
                                ")" + kButtonsLastUntilTheEnd);
    return false;
  }
  return StoreInto(places.userFile, Exists(places.userFile) ? places.userFile : places.dataFile);
}

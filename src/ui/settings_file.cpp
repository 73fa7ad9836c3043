/*
 * Chooses the run's settings file, reads it once into the global settings and writes them back
 * only when they have changed. fileState ties the two together: LoadSettingsFile resets it and
 * records the path, whether writing is allowed and what the file holds; SaveSettingsFile compares
 * settings against that record and updates it after a successful replace. Loading must come first,
 * since a file that was there but could not be read makes every later save return false.
 */
#include "ui/settings_file.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "platform/config_folder.h"
#include "platform/file_system.h"
#include "platform/replace_file.h"
#include "ui/settings.h"
#include "ui/settings_text.h"

namespace {

// Rebuilt by each LoadSettingsFile; held is compared by value with settings, so a run that changed
// nothing writes nothing.
struct SettingsFileState {
  std::string path;          // empty: this run has no settings file
  bool wanted = false;       // a run that would have one, were there a folder for it
  bool mayWrite = true;      // false once the file was there but could not be read
  bool noFolderTold = false;
  Settings held;             // what the file holds, as far as the game knows
};

SettingsFileState fileState;

void Tell(const std::string& message) { std::fprintf(stderr, "fulgorama: %s\n", message.c_str()); }

void TellLineProblems(const std::vector<SettingsLineProblem>& problems) {
  if (problems.empty()) return;
  // Only the first problem is quoted; three bad lines give the first one's text followed by ", and
  // 2 more like it".
  std::string message = fileState.path + " line " + std::to_string(problems[0].line) + ": " + problems[0].what +
                        "; that line is ignored";
  if (problems.size() > 1) message += ", and " + std::to_string(problems.size() - 1) + " more like it";
  Tell(message);
}

void Unusable(const std::string& what) {
  fileState.mayWrite = false;
  Tell(fileState.path + " " + what + "; the default settings are used, and changes last until the game ends");
}

}  // namespace

std::string DefaultSettingsPath() {
  const std::string folder = UserConfigFolder();
  return folder.empty() ? std::string() : folder + "/settings.ini";
}

const std::string& SettingsFilePath() { return fileState.path; }

bool SettingsFileWanted() { return fileState.wanted; }

void LoadSettingsFile(const std::string& path, bool headless) {
  fileState = SettingsFileState{};
  // A headless run without --settings gets no path and is not wanted, so SaveSettingsFile then
  // returns false without a message.
  fileState.wanted = !path.empty() || !headless;
  fileState.path = !path.empty() ? path : headless ? std::string() : DefaultSettingsPath();
  settings = DefaultSettings();
  fileState.held = settings;
  if (fileState.path.empty()) return;

  std::vector<unsigned char> bytes;
  std::string refusal;
  if (!ReadWholeFile(fileState.path, kSettingsFile, bytes, &refusal)) {
    if (errno == ENOENT) return;  // made by the first save
    if (errno == EISDIR) {
      Unusable("is not a plain file");
    } else if (errno == EFBIG) {
      Unusable("is far too long to be a settings file");
    } else {
      Unusable(!refusal.empty() ? refusal : std::string("cannot be read: ") + std::strerror(errno));
    }
    return;
  }
  const std::string text(bytes.begin(), bytes.end());
  if (const std::string damage = SettingsTextDamage(text); !damage.empty()) {
    Unusable(damage);
    return;
  }
  std::vector<SettingsLineProblem> problems;
  ParseSettingsText(text, settings, problems);
  TellLineProblems(problems);
  // held matches what was parsed, with defaults kept for ignored lines, so only a real change
  // makes the next save write.
  fileState.held = settings;
}

bool SaveSettingsFile() {
  if (settings == fileState.held) return true;
  if (fileState.path.empty()) {
    // Told at most once per run, though each save without a path returns false.
    if (fileState.wanted && !fileState.noFolderTold) {
      Tell(std::string("the settings are not saved: ") + kNoUserConfigFolder);
      fileState.noFolderTold = true;
    }
    return false;
  }
  if (!fileState.mayWrite) return false;  // told at start-up
  std::string problem;
  if (!ReplaceFile(fileState.path, FormatSettingsText(settings), problem)) {
    Tell("cannot save the settings to " + fileState.path + ": " + problem + "; the changes last until the game ends");
    return false;
  }
  fileState.held = settings;
  return true;
}

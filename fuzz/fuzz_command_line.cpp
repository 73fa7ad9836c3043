// The program's arguments through the command-line parser. The input is the argument list, one
// argument after another, each ended by a 0 byte. A refused command line always says why.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/command_line.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<std::string> arguments = {"fulgorama"};
  std::string current;
  for (size_t index = 0; index < size; ++index) {
    if (data[index] == 0) {
      arguments.push_back(current);
      current.clear();
    } else {
      current += static_cast<char>(data[index]);
    }
  }
  if (!current.empty()) arguments.push_back(current);
  std::vector<const char*> argv;
  bool anyNewline = false;
  for (const std::string& argument : arguments) {
    argv.push_back(argument.c_str());
    anyNewline = anyNewline || argument.find('\n') != std::string::npos;
  }
  argv.push_back(nullptr);

  GameOptions options;
  std::string error;
  const bool accepted = ParseCommandLine(static_cast<int>(arguments.size()), argv.data(), options, error);
  if (!accepted && error.empty()) std::abort();
  // One line, unless the player's own argument brought a line break along.
  if (!accepted && !anyNewline && error.find('\n') != std::string::npos) std::abort();
  if (accepted) {
    if (options.practiceStage < 0 || options.practiceStage > 7 || options.practiceDifficulty < 0 ||
        options.practiceDifficulty > 3 || options.maxFrames < 0) {
      std::abort();
    }
    for (const ScreenshotRequest& screenshot : options.screenshots) {
      if (screenshot.frame < 1 || screenshot.path.empty()) std::abort();
    }
  }
  return 0;
}

// The executable's options. Paths are made absolute against the directory the game was started
// in, before it moves into its data folder.
#pragma once

#include <string>
#include <vector>

#include "bot/bot_profile.h"
#include "platform/run_options.h"

struct GameOptions {
  std::string dataFolder;  // empty: find it beside the executable or in the installed data folder
  bool headless = false;
  bool noDraw = false;
  bool hasSeed = false;
  unsigned int seed = 0;
  std::string inputPath;
  std::string recordPath;
  std::string tracePath;
  std::string settingsPath;  // read and write these settings; a headless run has none otherwise
  int maxFrames = 0;
  std::vector<ScreenshotRequest> screenshots;
  bool bot = false;  // the bot plays in place of the keyboard, the pad and --input
  BotProfile botProfile = BotProfile::Expert;
  bool checkInvariants = false;  // check the game's invariants after every frame
  int practiceStage = 0;  // with practiceDifficulty: skip the title
  int practiceDifficulty = 0;
  std::string language;  // --language: the story's language code, or empty to choose it as usual
  bool showHelp = false;
  bool showVersion = false;
};

// Parses argv. False with a one-line message in error when an option or value is bad.
bool ParseCommandLine(int argc, const char* const* argv, GameOptions& options, std::string& error);

// The usage text for --help.
const char* UsageText();

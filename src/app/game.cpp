#include "app/game.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/frame_trace.h"
#include "app/invariants.h"
#include "app/reset_run.h"
#include "app/scene_machine.h"
#include "app/state/run_state.h"
#include "assets/image_table.h"
#include "assets/sound_table.h"
#include "bot/bot.h"
#include "input/input_state.h"
#include "platform/file_system.h"
#include "platform/platform.h"
#include "platform/run_options.h"
#include "ui/frame.h"

int RunGame(const GameOptions& options) {
  SetAfterFrameCheck(CheckInvariantsAfterFrame);
  SetWindowTitle("Fulgorama Ver1.0");
  SetWindowed(1);
  SetUseArchives(1);
  SetArchiveExtension("dat");
  SetArchiveKey("");  // the build's archive key; the platform reads it from the settings
  if (InitPlatform() == -1) return -1;
  SetImageSampling(ImageSampling::Nearest);
  offscreenTarget = CreateRenderTarget(640, 480, 0);
  SetColorKey(0, 255, 0);
  LoadImages();
  LoadSounds();
  SetFontStyle(2);
  run.scene = SceneId::Title;
  ResetInput();
  std::srand(options.hasSeed ? options.seed : static_cast<unsigned int>(std::time(nullptr)));
  ResetRun(ResetMode::NewGame);
  if (options.practiceStage != 0) {
    run.difficulty = options.practiceDifficulty;
    ResetRun(ResetMode::NewGame);
    run.stage = options.practiceStage;
    run.scene = SceneId::Stage;
  }
  RunSceneMachine();
  ShutdownPlatform();
  return 0;
}

int RunFulgorama(int argc, char** argv) {
  GameOptions options;
  std::string error;
  if (!ParseCommandLine(argc, argv, options, error)) {
    std::fprintf(stderr, "fulgorama: %s\n", error.c_str());
    return 2;
  }
  if (options.showHelp) {
    std::fputs(UsageText(), stdout);
    return 0;
  }
  if (options.showVersion) {
    std::puts("Fulgorama " FULGORAMA_VERSION);
    return 0;
  }

  PlatformRunOptions runOptions;
  runOptions.headless = options.headless;
  runOptions.noDraw = options.noDraw;
  runOptions.maxFrames = options.maxFrames;
  runOptions.recordPath = options.recordPath;
  runOptions.screenshots = options.screenshots;
  if (!options.inputPath.empty()) {
    std::vector<unsigned char> bytes;
    if (!ReadWholeFile(options.inputPath, bytes)) {
      std::fprintf(stderr, "fulgorama: cannot read the input script %s\n", options.inputPath.c_str());
      return 2;
    }
    const std::string text(bytes.begin(), bytes.end());
    if (!ParseInputScript(text, runOptions.inputScript, error)) {
      std::fprintf(stderr, "fulgorama: %s: %s\n", options.inputPath.c_str(), error.c_str());
      return 2;
    }
    runOptions.useInputScript = true;
  }

  std::string dataFolder = options.dataFolder.empty() ? FindDataFolder() : options.dataFolder;
  if (dataFolder.empty()) {
    std::fprintf(stderr, "fulgorama: no data folder found beside the program or installed; "
                         "running without pictures and sounds (see --data)\n");
  } else if (chdir(dataFolder.c_str()) != 0) {
    std::fprintf(stderr, "fulgorama: cannot use the data folder %s\n", dataFolder.c_str());
    return 2;
  }

  if (!options.tracePath.empty() && !OpenFrameTrace(options.tracePath)) {
    std::fprintf(stderr, "fulgorama: cannot write the trace %s\n", options.tracePath.c_str());
    return 2;
  }
  ConfigurePlatformRun(runOptions);

  if (options.checkInvariants) SetInvariantChecks(true);
  // The bot's own random numbers follow the game's seed, so a seeded bot run repeats exactly.
  if (options.bot) StartBot(options.hasSeed ? options.seed : static_cast<unsigned int>(std::time(nullptr)),
                            options.practiceStage, options.practiceDifficulty, options.botProfile);
  const int result = RunGame(options);
  StopBot();
  CloseFrameTrace();
  return result == 0 ? 0 : 1;
}

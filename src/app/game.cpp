/*
 * Starts the program. RunFulgorama parses the command line, answers --help and --version, and
 * reads any input script. It then moves into the data folder, opens the trace and the input
 * record, reads the settings, chooses the story language, starts the bot if asked and calls
 * RunGame. RunGame sets up the platform, loads images and sounds, seeds the random numbers and
 * enters the scene loop, possibly straight into a practice stage.
 */
#include "app/game.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.h"
#include "app/data_folder.h"
#include "app/frame_trace.h"
#include "app/invariants.h"
#include "app/language_choice.h"
#include "app/reset_run.h"
#include "app/scene_machine.h"
#include "app/state/run_state.h"
#include "assets/image_table.h"
#include "assets/sound_table.h"
#include "bot/bot.h"
#include "input/input_state.h"
#include "platform/file_system.h"
#include "platform/input_record.h"
#include "platform/platform.h"
#include "platform/run_options.h"
#include "platform/stop_signals.h"
#include "ui/frame.h"
#include "ui/settings.h"
#include "ui/settings_file.h"
#include "ui/settings_start.h"
#include "ui/story_language.h"

namespace {

std::vector<std::string> StoryLanguageCodes() {
  std::vector<std::string> codes;
  for (const StoryLanguage& language : StoryLanguages()) codes.emplace_back(language.code);
  return codes;
}

// False with a message when --language names a language the story is not told in.
bool CheckLanguageOption(const GameOptions& options) {
  const std::vector<std::string> available = StoryLanguageCodes();
  // An empty option means no choice and is accepted; any other code must equal one of the story's
  // codes exactly.
  if (options.language.empty() ||
      std::find(available.begin(), available.end(), options.language) != available.end()) {
    return true;
  }
  std::string names;
  for (const std::string& known : available) names += (names.empty() ? "" : ", ") + known;
  std::fprintf(stderr, "fulgorama: --language needs one of %s, not \"%s\"\n", names.c_str(),
               options.language.c_str());
  return false;
}

// The story's language for this run, once the settings file has been read.
void StartStoryLanguage(const GameOptions& options) {
  StoryLanguageSources sources;
  sources.commandLine = options.language;
  sources.headless = options.headless;
  sources.setting = settings.language;
  // getenv is passed as the lookup that ChooseStoryLanguage uses to read environment variables.
  SetStoryLanguage(ChooseStoryLanguage(
      sources, [](const char* name) -> const char* { return std::getenv(name); }, StoryLanguageCodes()));
}

}  // namespace

int RunGame(const GameOptions& options) {
  SetAfterFrameCheck(CheckInvariantsAfterFrame);
  SetWindowTitle("Fulgorama Ver1.0");
  SetWindowed(1);
  SetUseArchives(1);
  SetArchiveExtension("dat");
  SetArchiveKey("");  // the build's archive key; the platform reads it from the settings
  ApplyStartDisplaySettings();
  if (InitPlatform() == -1) return -1;
  SetImageSampling(ImageSampling::Nearest);
  offscreenTarget = CreateRenderTarget(640, 480, 0);
  SetColorKey(0, 255, 0);
  LoadImages();
  LoadSounds();
  ApplySettingsAfterStart();
  SetFontStyle(2);
  run.scene = SceneId::Title;
  ResetInput();
  // Without --seed the clock seeds rand, so runs differ; the same seed repeats the game's random
  // numbers.
  std::srand(options.hasSeed ? options.seed : static_cast<unsigned int>(std::time(nullptr)));
  ResetRun(ResetMode::NewGame);
  // run.difficulty is set before the second ResetRun, so that reset runs with the practice
  // difficulty; the stage and scene are set only after it.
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
  // A bad option prints one line and returns 2 before anything is set up.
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
  // ParseCommandLine only requires --language to be non-empty; here it is checked against the
  // story's languages.
  if (!CheckLanguageOption(options)) return 2;
  CatchStopSignals();

  PlatformRunOptions runOptions;
  runOptions.headless = options.headless;
  runOptions.noDraw = options.noDraw;
  runOptions.maxFrames = options.maxFrames;
  runOptions.screenshots = options.screenshots;
  // The script is read and parsed whole before the game starts, so a bad script fails at once with
  // status 2.
  if (!options.inputPath.empty()) {
    std::vector<unsigned char> bytes;
    std::string refusal;
    if (!ReadWholeFile(options.inputPath, kInputScriptFile, bytes, &refusal)) {
      std::fprintf(stderr, "fulgorama: cannot read the input script %s%s\n", options.inputPath.c_str(),
                   refusal.empty() ? "" : (": it " + refusal).c_str());
      return 2;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!ParseInputScript(text, runOptions.inputScript, error)) {
      std::fprintf(stderr, "fulgorama: %s: %s\n", options.inputPath.c_str(), error.c_str());
      return 2;
    }
    runOptions.useInputScript = true;
  }

  // With no data folder found, the game still runs in the current directory. A folder that exists
  // but cannot be entered is an error.
  std::string dataFolder = options.dataFolder.empty() ? FindDataFolder() : options.dataFolder;
  if (dataFolder.empty()) {
    std::fprintf(stderr, "fulgorama: no data folder found beside the program or installed; "
                         "running without pictures and sounds (see --data)\n");
  } else if (chdir(dataFolder.c_str()) != 0) {
    std::fprintf(stderr, "fulgorama: cannot use the data folder %s\n", dataFolder.c_str());
    return 2;
  }

  std::string problem;
  if (!options.tracePath.empty() && !OpenFrameTrace(options.tracePath, problem)) {
    std::fprintf(stderr, "fulgorama: cannot write the trace %s: %s\n", options.tracePath.c_str(), problem.c_str());
    return 2;
  }
  if (!options.recordPath.empty() && !OpenInputRecord(options.recordPath, problem)) {
    std::fprintf(stderr, "fulgorama: cannot write the input record %s: %s\n", options.recordPath.c_str(),
                 problem.c_str());
    // The trace is already open by this point, so it is closed before returning.
    CloseFrameTrace();
    return 2;
  }
  ConfigurePlatformRun(runOptions);
  LoadSettingsFile(options.settingsPath, options.headless);
  // This follows LoadSettingsFile because the choice reads settings.language.
  StartStoryLanguage(options);

  if (options.checkInvariants) SetInvariantChecks(true);
  // The bot's own random numbers follow the game's seed, so a seeded bot run repeats exactly.
  if (options.bot) StartBot(options.hasSeed ? options.seed : static_cast<unsigned int>(std::time(nullptr)),
                            options.practiceStage, options.practiceDifficulty, options.botProfile);
  const int result = RunGame(options);
  StopBot();
  // A trace or record that lost lines is no record of the run: the run failed as a bad option does.
  const bool traceWhole = CloseFrameTrace();
  const bool recordWhole = CloseInputRecord();
  EndByStopSignal();
  // A failed start returns 1 even if the trace and record are whole.
  if (result != 0) return 1;
  // Status 2 here matches the status for a bad option.
  return traceWhole && recordWhole ? 0 : 2;
}

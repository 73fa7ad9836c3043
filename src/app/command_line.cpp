/*
 * Parses argv into GameOptions in one pass: each option is checked when it is met, an option that
 * takes a value consumes the next argument, and file paths are made absolute against the current
 * folder. The pairings between options are checked only after the last argument, so options may
 * come in any order. The first problem stops parsing with a one-line message in error. UsageText
 * is the matching --help text.
 */
#include "app/command_line.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <climits>
#include <string_view>

namespace {

// getcwd writes into a 4096-byte buffer; when it fails, for instance on a longer path, the result
// falls back to "." so Absolute still builds a usable relative path.
std::string CurrentFolder() {
  std::string buffer(4096, '\0');
  if (getcwd(buffer.data(), buffer.size()) == nullptr) return ".";
  // Cuts the zero padding after the terminator that getcwd wrote.
  buffer.resize(buffer.find('\0'));
  return buffer;
}

// An empty path stays empty so callers can still reject it, and an absolute path is kept as it is;
// "save.txt" run from /home/x becomes "/home/x/save.txt".
std::string Absolute(const std::string& path) {
  if (path.empty() || path[0] == '/') return path;
  return CurrentFolder() + "/" + path;
}

// A whole decimal number within [minimum, maximum].
bool ParseInteger(std::string_view text, long long minimum, long long maximum, long long& value) {
  if (text.empty()) return false;
  // from_chars takes an optional leading minus but no plus sign or spaces, and fails when the
  // number overflows long long; the end check refuses trailing text, so "12abc" is rejected.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= minimum && value <= maximum;
}

// Only the text's letters are lowered, so the suffix must be given in lower case; "SHOT.PNG" then
// matches ".png".
bool EndsWith(const std::string& text, std::string_view suffix) {
  if (text.size() < suffix.size()) return false;
  for (size_t index = 0; index < suffix.size(); ++index) {
    char letter = text[text.size() - suffix.size() + index];
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    if (letter != suffix[index]) return false;
  }
  return true;
}

}  // namespace

const char* UsageText() {
  return "usage: fulgorama [options]\n"
         "  --data DIR            run with the data folder DIR (Data01..., Map/, save_data.dat)\n"
         "  --headless            no window and no sound; frames are not paced\n"
         "  --no-draw             with --headless: skip all pixel work\n"
         "  --seed N              seed the random numbers with N instead of the clock\n"
         "  --input FILE          take keys and pad buttons from an input script\n"
         "  --record FILE         write this session's input as an input script\n"
         "  --trace FILE          write the game's state, one JSON line per frame\n"
         "  --settings FILE       keep the options in FILE (a headless run reads none without it)\n"
         "  --max-frames N        end after frame N\n"
         "  --screenshot N:PATH   save frame N to PATH (.png or .bmp); repeatable\n"
         "  --bot                 let the bot play (a demo in a window; with --record its session\n"
         "                        becomes an input script)\n"
         "  --bot-profile P       the bot plays as P: expert (the default) or human (a person's\n"
         "                        reaction time, aim and memory)\n"
         "  --check-invariants    check the game's invariants after every frame; a broken one\n"
         "                        is reported on stderr and ends the program with status 3\n"
         "  --stage S --difficulty D\n"
         "                        skip the title: start stage S (1-7) at difficulty D (1-3)\n"
         "  --language CODE       tell the story in this language (ja, en, ...); without it a\n"
         "                        window follows the locale and --headless tells it in Japanese\n"
         "  --help, --version\n";
}

bool ParseCommandLine(int argc, const char* const* argv, GameOptions& options, std::string& error) {
  // Starts from the defaults, so nothing from an earlier call carries into this one.
  options = GameOptions{};
  // These flags record which options were seen, for the pairing checks after the loop.
  bool hasStage = false;
  bool hasDifficulty = false;
  bool hasBotProfile = false;
  for (int index = 1; index < argc; ++index) {
    // A null argv entry becomes an empty option, which ends in the unknown-option error.
    const std::string option = argv[index] != nullptr ? argv[index] : "";
    const bool takesValue = option == "--data" || option == "--seed" || option == "--input" ||
                            option == "--record" || option == "--trace" || option == "--settings" ||
                            option == "--max-frames" || option == "--screenshot" || option == "--stage" ||
                            option == "--difficulty" || option == "--language" || option == "--bot-profile";
    std::string value;
    if (takesValue) {
      // A value-taking option in last place is an error. The value itself may begin with dashes,
      // so "--data --headless" uses "--headless" as the folder.
      if (index + 1 >= argc || argv[index + 1] == nullptr) {
        error = option + " needs a value";
        return false;
      }
      // Steps index past the value so the loop does not read it as an option.
      value = argv[++index];
    }
    long long number = 0;
    if (option == "--data") {
      if (value.empty()) {
        error = "--data needs a folder";
        return false;
      }
      options.dataFolder = Absolute(value);
    } else if (option == "--headless") {
      options.headless = true;
    } else if (option == "--check-invariants") {
      options.checkInvariants = true;
    } else if (option == "--bot") {
      options.bot = true;
    } else if (option == "--bot-profile") {
      if (!BotProfileNamed(value, options.botProfile)) {
        error = "--bot-profile needs expert or human, not \"" + value + "\"";
        return false;
      }
      hasBotProfile = true;
    } else if (option == "--no-draw") {
      options.noDraw = true;
    } else if (option == "--seed") {
      // The range covers the whole unsigned int range, and a negative seed is refused.
      if (!ParseInteger(value, 0, UINT_MAX, number)) {
        error = "--seed needs a whole number from 0 to " + std::to_string(UINT_MAX) + ", not \"" + value + "\"";
        return false;
      }
      options.hasSeed = true;
      options.seed = static_cast<unsigned int>(number);
    } else if (option == "--input" || option == "--record" || option == "--trace" || option == "--settings") {
      if (value.empty()) {
        error = option + " needs a file name";
        return false;
      }
      // Binds a reference to the field this option names, so the four file options share one empty
      // check and one Absolute call.
      std::string& target = option == "--input" ? options.inputPath
                            : option == "--record" ? options.recordPath
                            : option == "--trace"  ? options.tracePath
                                                   : options.settingsPath;
      target = Absolute(value);
    } else if (option == "--max-frames") {
      // Zero is refused, so a given --max-frames always sets a limit of at least one frame.
      if (!ParseInteger(value, 1, INT_MAX, number)) {
        error = "--max-frames needs a whole number of 1 or more, not \"" + value + "\"";
        return false;
      }
      options.maxFrames = static_cast<int>(number);
    } else if (option == "--screenshot") {
      // Only the first colon splits, so later colons stay in the path: "5:a:b.png" saves frame 5
      // to "a:b.png". An empty path after the colon is refused.
      const size_t colon = value.find(':');
      if (colon == std::string::npos || !ParseInteger(std::string_view(value).substr(0, colon), 1, INT_MAX, number) ||
          colon + 1 >= value.size()) {
        error = "--screenshot needs FRAME:PATH with a frame of 1 or more, not \"" + value + "\"";
        return false;
      }
      ScreenshotRequest request;
      request.frame = static_cast<int>(number);
      request.path = Absolute(value.substr(colon + 1));
      // The extension is checked on the absolute path, whose ending is the same as the one given.
      if (!EndsWith(request.path, ".png") && !EndsWith(request.path, ".bmp")) {
        error = "--screenshot saves .png or .bmp files, not \"" + value.substr(colon + 1) + "\"";
        return false;
      }
      // Each --screenshot adds a request in command-line order; two requests for one frame are
      // both kept.
      options.screenshots.push_back(request);
    } else if (option == "--stage") {
      if (!ParseInteger(value, 1, 7, number)) {
        error = "--stage needs a stage from 1 to 7, not \"" + value + "\"";
        return false;
      }
      options.practiceStage = static_cast<int>(number);
      hasStage = true;
    } else if (option == "--difficulty") {
      if (!ParseInteger(value, 1, 3, number)) {
        error = "--difficulty needs 1 (normal), 2 (hard) or 3 (hardest), not \"" + value + "\"";
        return false;
      }
      options.practiceDifficulty = static_cast<int>(number);
      hasDifficulty = true;
    } else if (option == "--language") {
      if (value.empty()) {
        error = "--language needs a language code such as ja or en";
        return false;
      }
      options.language = value;
    } else if (option == "--help" || option == "-h") {
      options.showHelp = true;
    } else if (option == "--version") {
      options.showVersion = true;
    } else {
      error = "unknown option \"" + option + "\" (try --help)";
      return false;
    }
  }
  if (options.noDraw && !options.headless) {
    error = "--no-draw works only with --headless";
    return false;
  }
  if (options.bot && !options.inputPath.empty()) {
    error = "--bot plays by itself and takes no --input";
    return false;
  }
  if (hasBotProfile && !options.bot) {
    error = "--bot-profile goes with --bot";
    return false;
  }
  // Exactly one of the two is an error: both must be given, or neither.
  if (hasStage != hasDifficulty) {
    error = "--stage and --difficulty go together";
    return false;
  }
  return true;
}

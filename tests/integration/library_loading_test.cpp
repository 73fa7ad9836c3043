// The program is linked with the libraries it calls (libzip, SDL2_mixer, SDL2_ttf, fontconfig),
// so the dynamic loader loads them with it and a package's dependency scan finds them; every kind
// of run then works with them: headless from folders and from an archive, and a window that plays
// its music and draws its text. A machine without fonts loses only the text, and says so. The
// dynamic loader's own record of the files it loaded (LD_DEBUG=files) tells what the program needed.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <numeric>
#include <string>
#include <vector>

#include "support/bmp_pixels.h"
#include "support/run_game.h"
#include "support/text_counts.h"

namespace {

namespace fs = std::filesystem;

// A test key, made up here; the game's own key is a build setting.
const char* const kTestKey = "librarytestkeyzzzzz";

// The libraries the platform calls, by the start of their file names ("libzip.so.4").
const char* const kLinkedLibraries[] = {"libzip.so.", "libSDL2_mixer-2.0.so.", "libSDL2_ttf-2.0.so.",
                                        "libfontconfig.so."};

// The shared libraries the dynamic loader loaded because the program itself names them, from its
// records ("loader.PID") in the folder.
std::vector<std::string> LibrariesTheProgramNeeded(const std::string& folder) {
  const std::string neededByProgram = std::string("needed by ") + FULGORAMA_EXECUTABLE + " ";
  std::vector<std::string> needed;
  for (const fs::directory_entry& record : fs::directory_iterator(folder)) {
    if (record.path().filename().string().rfind("loader", 0) != 0) continue;
    for (const std::string& line : ReadLines(record.path())) {
      const std::size_t start = line.find("file=");
      if (start == std::string::npos || line.find(neededByProgram) == std::string::npos) continue;
      const std::size_t end = line.find(' ', start);
      needed.push_back(line.substr(start + 5, end - start - 5));
    }
  }
  return needed;
}

bool HasLibrary(const std::vector<std::string>& names, const std::string& start) {
  return std::any_of(names.begin(), names.end(), [&](const std::string& name) { return name.rfind(start, 0) == 0; });
}

// Whether the raw 16-bit samples the disk audio driver wrote hold anything but silence.
bool AnySampleSounds(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::int16_t sample = 0;
  while (file.read(reinterpret_cast<char*>(&sample), sizeof sample)) {
    if (sample != 0) return true;
  }
  return false;
}

// What the program wrote to stderr without the two lines SDL's disk audio driver always writes.
std::string WithoutDiskDriverNotice(const std::string& output) {
  std::string kept;
  std::size_t start = 0;
  while (start < output.size()) {
    const std::size_t end = std::min(output.find('\n', start), output.size() - 1);
    const std::string line = output.substr(start, end + 1 - start);
    if (line.rfind("CRITICAL: You are using the SDL disk i/o audio driver!", 0) != 0 &&
        line.rfind("CRITICAL:  Writing to file [", 0) != 0) {
      kept += line;
    }
    start = end + 1;
  }
  return kept;
}

TEST(LibraryLoadingTest, TheProgramNeedsItsLibrariesAndEveryKindOfRunWorksWithThem) {
  const std::string folder = MakeTestDataFolder("library_loading");
  // A second data folder whose sound effects come from an archive.
  const std::string archived = folder + "/archived";
  const std::string data = std::string(FULGORAMA_DATA_DIR);
  std::string command = "mkdir -p " + ShellQuote(archived);
  for (const char* part : {"Data01", "Data03", "Map"}) {
    command += " && ln -s " + ShellQuote(data + "/" + part) + " " + ShellQuote(archived + "/" + part);
  }
  command += " && cp " + ShellQuote(folder + "/data/save_data.dat") + " " + ShellQuote(archived);
  command += " && FULGORAMA_ARCHIVE_KEY=" + ShellQuote(kTestKey) + " " + ShellQuote(FULGORAMA_PACK_TOOL) + " " +
             ShellQuote(data) + " " + ShellQuote(archived) + " Data02 >/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  ASSERT_TRUE(fs::is_regular_file(archived + "/Data02.dat"));
  // A font configuration that finds no font at all.
  const std::string noFonts = folder + "/no-fonts.conf";
  ASSERT_TRUE(fs::create_directory(folder + "/empty-font-folder"));
  WriteTextFile(noFonts, "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n  <dir>" +
                             folder + "/empty-font-folder</dir>\n  <cachedir>" + folder +
                             "/font-cache</cachedir>\n</fontconfig>\n");

  struct Case {
    const char* name;
    std::string environment;  // put before the command
    std::vector<std::string> arguments;
    bool playsSound;          // SDL's disk driver writes what it plays beside the loader's record
    bool drawsTitle;          // frame 3 of the title is saved as title.bmp beside it
    const char* says = "";    // every line on stderr says this; "" when nothing may be said
  };
  const std::vector<std::string> shortRun = {"--seed", "1", "--max-frames", "3"};
  const auto with = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), shortRun.begin(), shortRun.end());
    return arguments;
  };
  // A window (SDL's offscreen one) with sound (SDL's disk driver, 1 ms for each 23 ms of sound).
  const std::string window = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=disk SDL_DISKAUDIODELAY=1";
  const Case cases[] = {
      {"headless, from folders", "", with({"--headless", "--no-draw", "--data", folder + "/data"}), false, false},
      {"headless, sounds from an archive", "FULGORAMA_ARCHIVE_KEY=" + ShellQuote(kTestKey),
       with({"--headless", "--no-draw", "--data", archived}), false, false},
      {"a window with sound, from folders", window, with({"--data", folder + "/data"}), true, true},
      {"a window on a machine without fonts", window + " FONTCONFIG_FILE=" + ShellQuote(noFonts),
       with({"--data", folder + "/data"}), true, true, "no font found for the face"},
  };
  std::vector<std::vector<std::uint32_t>> titles;
  int runNumber = 0;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    const std::string records = folder + "/run" + std::to_string(++runNumber);
    ASSERT_TRUE(fs::create_directory(records));
    std::vector<std::string> arguments = run.arguments;
    if (run.drawsTitle) arguments.insert(arguments.end(), {"--screenshot", "3:" + records + "/title.bmp"});
    std::string gameCommand = run.environment + " SDL_DISKAUDIOFILE=" + ShellQuote(records + "/sound.raw") +
                              " LD_DEBUG=files LD_DEBUG_OUTPUT=" + ShellQuote(records + "/loader") + " " +
                              ShellQuote(FULGORAMA_EXECUTABLE);
    for (const std::string& argument : arguments) gameCommand += " " + ShellQuote(argument);
    const GameRun result = RunShellCommand(gameCommand + " 2>&1 >/dev/null");
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    const std::string said = WithoutDiskDriverNotice(result.errorOutput);
    if (run.says[0] == '\0') {
      EXPECT_EQ(said, "");
    } else {
      // One line for each face the title draws with.
      EXPECT_GE(CountLines(said), 1) << said;
      EXPECT_EQ(CountLines(said), CountOccurrences(said, run.says)) << said;
    }

    const std::vector<std::string> needed = LibrariesTheProgramNeeded(records);
    // The record is there and complete enough to trust what it says of the others.
    EXPECT_TRUE(HasLibrary(needed, "libSDL2-2.0.so.")) << "the loader wrote no usable record";
    for (const char* library : kLinkedLibraries) EXPECT_TRUE(HasLibrary(needed, library)) << library;
    EXPECT_EQ(AnySampleSounds(records + "/sound.raw"), run.playsSound) << "the title's music";
    if (run.drawsTitle) {
      int width = 0;
      int height = 0;
      titles.push_back(ReadBmp(records + "/title.bmp", width, height));
      ASSERT_EQ(titles.back().size(), 640u * 480u);
      EXPECT_GT(ContentOf(titles.back()).litPixels, titles.back().size() * 3 / 4) << "the title's picture";
    }
  }
  // Without fonts the title is the same picture without its text.
  ASSERT_EQ(titles.size(), 2u);
  const auto differing = static_cast<std::size_t>(std::inner_product(
      titles[0].begin(), titles[0].end(), titles[1].begin(), std::size_t{0}, std::plus<>(), std::not_equal_to<>()));
  EXPECT_GT(differing, 100u) << "the text was drawn";
  EXPECT_LT(differing, titles[0].size() / 10) << "only the text is missing";
}

}  // namespace

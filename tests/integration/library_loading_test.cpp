// The game loads libzip and the sound mixer only in the runs that use them: libzip when it reads
// an archive, the mixer when it plays with sound. Each is costly to load (libzip brings OpenSSL,
// the mixer a dozen decoders), and most runs, every headless one included, need neither. The
// dynamic loader's own record of the files it loaded (LD_DEBUG=files) tells which were.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;

// A test key, made up here; the game's own key is a build setting.
const char* const kTestKey = "librarytestkeyzzzzz";

// The shared libraries the dynamic loader reported loading, as it named them ("libzip.so.4").
std::vector<std::string> LoadedLibraries(const std::string& loaderRecordFolder) {
  std::vector<std::string> loaded;
  for (const fs::directory_entry& record : fs::directory_iterator(loaderRecordFolder)) {
    for (const std::string& line : ReadLines(record.path())) {
      const std::size_t start = line.find("file=");
      if (start == std::string::npos) continue;
      const std::size_t end = line.find(' ', start);
      loaded.push_back(line.substr(start + 5, end - start - 5));
    }
  }
  return loaded;
}

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

TEST(LibraryLoadingTest, EachRunLoadsOnlyTheLibrariesItUses) {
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

  struct Case {
    const char* name;
    std::string environment;  // put before the command
    std::vector<std::string> arguments;
    bool loadsZip;
    bool loadsMixer;
  };
  const std::vector<std::string> shortRun = {"--seed", "1", "--max-frames", "3"};
  const auto with = [&](std::vector<std::string> arguments) {
    arguments.insert(arguments.end(), shortRun.begin(), shortRun.end());
    return arguments;
  };
  const Case cases[] = {
      {"headless, from folders", "", with({"--headless", "--no-draw", "--data", folder + "/data"}), false, false},
      {"headless, sounds from an archive", "FULGORAMA_ARCHIVE_KEY=" + ShellQuote(kTestKey),
       with({"--headless", "--no-draw", "--data", archived}), true, false},
      // A window (SDL's offscreen one) with sound (SDL's dummy device).
      {"with sound, from folders", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy",
       with({"--data", folder + "/data"}), false, true},
  };
  int runNumber = 0;
  for (const Case& run : cases) {
    SCOPED_TRACE(run.name);
    const std::string records = folder + "/loader" + std::to_string(++runNumber);
    ASSERT_TRUE(fs::create_directory(records));
    std::string gameCommand = run.environment + " LD_DEBUG=files LD_DEBUG_OUTPUT=" + ShellQuote(records + "/record") +
                              " " + ShellQuote(FULGORAMA_EXECUTABLE);
    for (const std::string& argument : run.arguments) gameCommand += " " + ShellQuote(argument);
    const GameRun result = RunShellCommand(gameCommand + " 2>&1 >/dev/null");
    EXPECT_EQ(result.exitStatus, 0) << result.errorOutput;
    EXPECT_EQ(result.errorOutput, "");

    const std::vector<std::string> loaded = LoadedLibraries(records);
    // The record is there and complete enough to trust its silence about the others.
    EXPECT_TRUE(Contains(loaded, "libSDL2-2.0.so.0")) << "the loader wrote no usable record";
    EXPECT_EQ(Contains(loaded, FULGORAMA_ZIP_LIBRARY), run.loadsZip) << FULGORAMA_ZIP_LIBRARY;
    EXPECT_EQ(Contains(loaded, FULGORAMA_MIXER_LIBRARY), run.loadsMixer) << FULGORAMA_MIXER_LIBRARY;
  }
}

}  // namespace

// A clean install into a prefix of its own: the program, its data, the menu entry, the icons, the
// software centre's description and the manual page are all there and valid; the installed game,
// run from / by a normal user, keeps the player's files in that user's data folder and never writes
// into the install; and the installed uninstall script, run with the build folder out of sight,
// leaves nothing behind.
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "real_window_session.h"
#include "support/json.h"
#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;
using real_window::ChildOptions;
using real_window::RunCommand;

constexpr const char* kAppId = "org.fulgorama.fulgorama";
constexpr int kIconSizes[] = {16, 32, 48, 64, 128, 256};

// Every file (not folder) under `root`, as absolute paths.
std::set<std::string> FilesUnder(const std::string& root) {
  std::set<std::string> files;
  std::error_code error;
  for (fs::recursive_directory_iterator walk(root, error), end; !error && walk != end; walk.increment(error)) {
    if (!walk->is_directory()) files.insert(walk->path().string());
  }
  return files;
}

// A PNG's width and height from its header; 0 x 0 when it is no PNG.
std::pair<int, int> PngSize(const std::string& path) {
  const std::string bytes = ReadTextFile(path);
  if (bytes.size() < 24 || bytes.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0 || bytes.compare(12, 4, "IHDR") != 0) {
    return {0, 0};
  }
  auto word = [&](size_t at) {
    std::uint32_t value = 0;
    for (size_t index = 0; index < 4; ++index) value = value << 8 | static_cast<std::uint8_t>(bytes[at + index]);
    return static_cast<int>(value);
  };
  return {word(16), word(20)};
}

// The lines of a file that hold something.
std::set<std::string> NonEmptyLines(const std::string& path) {
  std::set<std::string> lines;
  for (const std::string& line : ReadLines(path)) {
    if (!line.empty()) lines.insert(line);
  }
  return lines;
}

// The value of `key=` in a desktop entry.
std::string DesktopValue(const std::string& entry, const std::string& key) {
  std::istringstream lines(entry);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind(key + "=", 0) == 0) return line.substr(key.size() + 1);
  }
  return {};
}

std::int32_t IntAt(const std::string& bytes, size_t offset) {
  std::uint32_t word = 0;
  for (size_t index = 0; index < 4; ++index) {
    word |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes.at(offset + index))) << (8 * index);
  }
  return static_cast<std::int32_t>(word);
}

// Who plays the installed game: this user, or, when the tests run as root, the nobody user, for
// whom the install is as read-only as a system install is for a player.
struct Player {
  bool available = false;
  int userId = -1;
  int groupId = -1;
  std::string why;
};

Player FindPlayer() {
  Player player;
  if (geteuid() != 0) {
    player.available = true;
    return player;
  }
  const passwd* nobody = getpwnam("nobody");
  if (nobody == nullptr) {
    player.why = "the tests run as root and there is no nobody user to play as";
    return player;
  }
  player.available = true;
  player.userId = static_cast<int>(nobody->pw_uid);
  player.groupId = static_cast<int>(nobody->pw_gid);
  return player;
}

// A folder anyone may write into, for the player's home and the run's own files.
std::string OpenFolder(const std::string& path) {
  fs::create_directories(path);
  chmod(path.c_str(), 0777);
  return path;
}

class InstallTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("install");
    // The player runs the installed game as another user, who must be able to reach the prefix:
    // temporary folders are made private, so open the way down to this test's folder.
    chmod(ProcessTemporaryFolder().Path().c_str(), 0755);
    chmod(folder_.c_str(), 0755);
    // The test's own install writes CMake's record under a name of its own (that of the default
    // component), so a player's install_manifest.txt in the build folder stays as it was.
    manifest_ = std::string(FULGORAMA_BINARY_DIR) + "/install_manifest_Unspecified.txt";
    prefix_ = folder_ + "/prefix";
    share_ = prefix_ + "/share";
    data_ = share_ + "/fulgorama";
    home_ = OpenFolder(folder_ + "/home");
    run_ = OpenFolder(folder_ + "/run");
  }
  void TearDown() override {
    RunCommand("chmod -R u+w " + ShellQuote(folder_));
    std::remove(manifest_.c_str());
  }

  // Runs the installed game as `player` from /, headless, and returns its exit status.
  int RunInstalled(const Player& player, const std::vector<std::string>& arguments, const std::string& log) {
    ChildOptions options;
    options.arguments = {prefix_ + "/bin/fulgorama"};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    options.environment = {{"HOME", home_}};
    // In a sanitizer build the leak check belongs to the tests in the build folder, whose
    // suppressions file is named relative to it.
    options.environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
    options.unsetEnvironment = {"XDG_DATA_HOME", "DISPLAY", "LSAN_OPTIONS"};
    options.workingFolder = "/";
    options.logPath = log;
    options.userId = player.userId;
    options.groupId = player.groupId;
    const pid_t pid = real_window::StartChild(options);
    const int status = real_window::WaitForExit(pid, real_window::kPatience);
    if (status == -2) real_window::StopChild(pid);
    return status;
  }

  void Install() {
    std::string output;
    ASSERT_EQ(RunCommand(ShellQuote(FULGORAMA_CMAKE) + " --install " + ShellQuote(FULGORAMA_BINARY_DIR) + " --prefix " +
                             ShellQuote(prefix_) + " --component Unspecified",
                         &output),
              0)
        << output;
    installed_ = FilesUnder(prefix_);
  }

  // What the install holds, and that CMake's record names every file of it.
  void CheckInstalledFiles() {
    EXPECT_TRUE(real_window::IsExecutable(prefix_ + "/bin/fulgorama"));
    for (const char* folder : {"Data01", "Data02", "Data03", "Map"}) {
      EXPECT_FALSE(FilesUnder(data_ + "/" + folder).empty()) << folder;
    }
    EXPECT_EQ(ReadTextFile(data_ + "/save_data.dat"), std::string(34, '\0'));
    for (const int size : kIconSizes) {
      const std::string name = std::to_string(size) + "x" + std::to_string(size);
      EXPECT_EQ(PngSize(share_ + "/icons/hicolor/" + name + "/apps/" + kAppId + ".png"), std::make_pair(size, size))
          << name;
    }
    EXPECT_TRUE(fs::is_regular_file(share_ + "/man/man6/fulgorama.6"));
    EXPECT_TRUE(real_window::IsExecutable(data_ + "/uninstall.sh"));
    // CMake's record and the installed one both name every installed file, and only those.
    for (const std::string& manifest : {manifest_, data_ + "/install_manifest.txt"}) {
      EXPECT_EQ(installed_, NonEmptyLines(manifest)) << manifest;
    }
    // The folders the install made: the prefix and all below it, deepest first, none above it.
    const std::vector<std::string> made = ReadLines(data_ + "/install_folders.txt");
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made.back(), prefix_);
    for (size_t index = 0; index < made.size(); ++index) {
      EXPECT_TRUE(fs::is_directory(made[index])) << made[index];
      EXPECT_EQ(made[index].rfind(prefix_, 0), 0u) << made[index] << " is not inside the prefix";
      for (size_t later = index + 1; later < made.size(); ++later) {
        EXPECT_NE(made[later].rfind(made[index] + "/", 0), 0u) << made[index] << " comes before " << made[later];
      }
    }
  }

  // The menu entry and the description pass their validators and agree with each other.
  void CheckMenuEntryAndDescription() {
    const std::string desktop = share_ + "/applications/" + kAppId + ".desktop";
    const std::string metainfo = share_ + "/metainfo/" + kAppId + ".metainfo.xml";
    std::string output;
    EXPECT_EQ(RunCommand("desktop-file-validate " + ShellQuote(desktop), &output), 0) << output;
    EXPECT_EQ(output, "") << "desktop-file-validate found something to say";
    // Pedantic: a warning or a hint of the strictest check is a fault too.
    EXPECT_EQ(RunCommand("appstreamcli validate --pedantic --no-net " + ShellQuote(metainfo), &output), 0) << output;
    EXPECT_EQ(output.find("W:"), std::string::npos) << output;
    const std::string entry = ReadTextFile(desktop);
    EXPECT_TRUE(real_window::IsExecutable(prefix_ + "/bin/" + DesktopValue(entry, "Exec")));
    EXPECT_EQ(DesktopValue(entry, "Icon"), kAppId) << "the icon is named after the app id";
    EXPECT_NE(ReadTextFile(metainfo).find(std::string("<launchable type=\"desktop-id\">") + kAppId + ".desktop<"),
              std::string::npos);
    // The story is told in Japanese and English, and the menu says what the game is in Japanese too.
    for (const char* language : {"<lang>ja</lang>", "<lang>en</lang>"}) {
      EXPECT_NE(ReadTextFile(metainfo).find(language), std::string::npos) << language;
    }
    EXPECT_NE(DesktopValue(entry, "Comment[ja]"), "");
  }

  // The manual page renders with every warning of groff's turned on, and man-db has nothing to add.
  void CheckManualPage() {
    const std::string page = share_ + "/man/man6/fulgorama.6";
    std::string output;
    EXPECT_EQ(RunCommand("groff -t -man -ww -Tutf8 -z " + ShellQuote(page), &output), 0) << output;
    EXPECT_EQ(output, "") << "groff warns about " << page;
    if (real_window::FindProgram("man").empty()) {
      std::cout << "[  SKIPPED ] man -l of the manual page: man-db is not installed\n";
      return;
    }
    // man's warnings only: the page itself goes to a file.
    const std::string rendered = folder_ + "/fulgorama.6.txt";
    EXPECT_EQ(RunCommand("{ MANWIDTH=80 man --warnings -l " + ShellQuote(page) + " > " + ShellQuote(rendered) + "; }",
                         &output),
              0)
        << output;
    EXPECT_EQ(output, "") << "man -l warns about " << page;
    const std::string text = ReadTextFile(rendered);
    for (const char* part :
         {"SYNOPSIS", "--check-invariants", "CONTROLS", "F11", "FILES", "settings.ini", "ENVIRONMENT", "EXIT STATUS"}) {
      EXPECT_NE(text.find(part), std::string::npos) << "the rendered page lacks " << part;
    }
  }

  // The key configuration saved with "EXIT" lands in the player's copy, which the next start reads.
  void CheckSaveCopy(const Player& player) {
    // Title: Fire, Down to "KEY CONFIG", Fire; pad button 3 on "Z KEY BUTTON"; Up to "EXIT", Fire.
    WriteTextFile(run_ + "/assign.txt", "20 z\n22\n32 down\n34\n40 z\n42\n50 pad3\n52\n60 up\n62\n66 z\n68\n80 esc\n");
    WriteTextFile(run_ + "/quit.txt", "5 esc\n");
    EXPECT_EQ(RunInstalled(player, {"--headless", "--input", run_ + "/assign.txt"}, run_ + "/assign.log"), 0)
        << ReadTextFile(run_ + "/assign.log");
    const std::string copy = home_ + "/.local/share/fulgorama/save_data.dat";
    const std::string saved = ReadTextFile(copy);
    ASSERT_EQ(saved.size(), 34u) << copy << "; the game said:\n" << ReadTextFile(run_ + "/assign.log");
    EXPECT_EQ(IntAt(saved, 4), 1);
    EXPECT_EQ(IntAt(saved, 14), 7) << "Fire on pad button 7";
    EXPECT_EQ(ReadTextFile(data_ + "/save_data.dat"), std::string(34, '\0')) << "the installed file was written";

    EXPECT_EQ(RunInstalled(player, {"--headless", "--input", run_ + "/quit.txt", "--trace", run_ + "/t.jsonl"},
                           run_ + "/quit.log"),
              0)
        << ReadTextFile(run_ + "/quit.log");
    const std::vector<std::string> frames = ReadLines(run_ + "/t.jsonl");
    ASSERT_FALSE(frames.empty());
    EXPECT_EQ(ParseJson(frames.front())["padButton"]["fire"].Int(), 7);
  }

  // A screenshot (F12) in a real window goes to $XDG_DATA_HOME/fulgorama/screenshots.
  void CheckScreenshot(const Player& player) {
    real_window::XServer server;
    std::string problem;
    if (real_window::FindProgram("xdotool").empty() || real_window::FindImport().empty()) {
      std::cout << "[  SKIPPED ] the screenshot of an installed game: xdotool or ImageMagick is not installed\n";
      return;
    }
    if (!server.Start(run_, problem)) {
      std::cout << "[  SKIPPED ] the screenshot of an installed game: no X server: " << problem << "\n";
      return;
    }
    const std::string dataHome = OpenFolder(folder_ + "/xdg");
    real_window::WindowedGame game(server.Display(), OpenFolder(run_ + "/window"));
    ChildOptions options;
    options.environment = {{"HOME", home_}, {"XDG_DATA_HOME", dataHome}};
    options.workingFolder = "/";
    options.userId = player.userId;
    options.groupId = player.groupId;
    ASSERT_TRUE(game.Start(prefix_ + "/bin/fulgorama", {}, options, problem)) << problem;
    // The game reads keys: it runs and has the focus.
    ASSERT_TRUE(game.KeyDown("z", "z"));
    ASSERT_TRUE(game.KeyUp("z", "z"));
    RunCommand(game.Tool("xdotool key F12"));
    const std::string shots = dataHome + "/fulgorama/screenshots";
    const real_window::Deadline deadline(real_window::kPatience);
    // The file is complete once the game has said where it went.
    while (game.Log().find("screenshot saved") == std::string::npos && !deadline.Passed() && game.Running()) {
      real_window::PollPause();
    }
    const std::set<std::string> pictures = FilesUnder(shots);
    ASSERT_EQ(pictures.size(), 1u) << "no screenshot in " << shots << "; the game said:\n" << game.Log();
    EXPECT_EQ(PngSize(*pictures.begin()), std::make_pair(640, 480));
    ASSERT_TRUE(game.KeyDown("Escape", "esc") || !game.Running());
    EXPECT_EQ(game.WaitForEnd(), 0) << game.Log();
  }

  // Uninstall with the installed script alone, as after `rm -rf build`: the build folder is out of
  // sight of the script (an empty folder mounted over it, in a mount namespace of the script's own).
  void Uninstall() {
    for (const char* record : {"/install_manifest.txt", "/install_folders.txt", "/uninstall.sh"}) {
      EXPECT_EQ(ReadTextFile(data_ + record).find(FULGORAMA_BINARY_DIR), std::string::npos)
          << record << " names the build folder";
    }
    const std::string uninstall = "cd / && sh " + ShellQuote(data_ + "/uninstall.sh");
    const std::string hideBuild = "mount -t tmpfs build-gone " + ShellQuote(FULGORAMA_BINARY_DIR) + " && test ! -e " +
                                  ShellQuote(std::string(FULGORAMA_BINARY_DIR) + "/CMakeCache.txt");
    std::string output;
    std::string unshare;
    // Root gets a mount namespace of its own; other users one inside a user namespace.
    for (const char* candidate : {"unshare --mount", "unshare --map-root-user --mount"}) {
      if (unshare.empty() && RunCommand(std::string(candidate) + " sh -c " + ShellQuote(hideBuild), &output) == 0) {
        unshare = candidate;
      }
    }
    if (unshare.empty()) {
      std::cout << "[  NOTE    ] no mount namespace here to hide the build folder in (" << output
                << "); the uninstall runs with the build folder in place\n";
      ASSERT_EQ(RunCommand(uninstall, &output), 0) << output;
    } else {
      ASSERT_EQ(RunCommand(unshare + " sh -c " + ShellQuote(hideBuild + " && " + uninstall), &output), 0) << output;
    }
    std::string left;
    std::error_code error;
    for (fs::recursive_directory_iterator walk(prefix_, error), end; !error && walk != end; walk.increment(error)) {
      left += "\n" + walk->path().string();
    }
    EXPECT_FALSE(fs::exists(prefix_)) << "left behind:" << left;
    EXPECT_TRUE(fs::is_directory(folder_)) << "the uninstall removed a folder it did not make";
  }

  std::string folder_;
  std::string manifest_;
  std::string prefix_;
  std::string share_;
  std::string data_;
  std::string home_;
  std::string run_;
  std::set<std::string> installed_;
};

TEST_F(InstallTest, ACleanInstallPlaysAsANormalUserAndUninstallsWithoutATrace) {
  ASSERT_NO_FATAL_FAILURE(Install());
  CheckInstalledFiles();
  CheckMenuEntryAndDescription();
  CheckManualPage();

  // The installed game, played by a normal user from /: the install is read-only to them, as a
  // system install is, and their files go to their own data folder.
  const Player player = FindPlayer();
  if (player.available) {
    std::string output;
    ASSERT_EQ(RunCommand("chmod -R a-w " + ShellQuote(prefix_), &output), 0) << output;
    EXPECT_NO_FATAL_FAILURE(CheckSaveCopy(player));
    EXPECT_NO_FATAL_FAILURE(CheckScreenshot(player));
    EXPECT_EQ(FilesUnder(prefix_), installed_) << "the game wrote into its install";
    ASSERT_EQ(RunCommand("chmod -R u+w " + ShellQuote(prefix_), &output), 0) << output;
  } else {
    std::cout << "[  SKIPPED ] the installed game as a normal user: " << player.why << "\n";
  }

  Uninstall();
}

}  // namespace

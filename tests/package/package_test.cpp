// The Debian package, from a copy of the source to nothing left on the system: dpkg-buildpackage
// builds it, lintian finds nothing without a recorded reason, its fields and its dependencies are
// complete, apt-get installs it, the installed game shows its title from / (headless, and in a
// window on Xvfb with text and sound), and a purge leaves none of its files behind.
// It installs into this system, so it runs only as root and never beside another test.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "integration/real_window_session.h"
#include "support/bmp_pixels.h"
#include "support/run_game.h"

namespace {

namespace fs = std::filesystem;
using real_window::ChildOptions;
using real_window::RunCommand;

const std::string kVersion = FULGORAMA_VERSION;
constexpr const char* kProgram = "/usr/games/fulgorama";
constexpr const char* kAppId = "org.fulgorama.fulgorama";

std::string Trimmed(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

bool PackageInstalled(const std::string& name) {
  std::string status;
  RunCommand("dpkg-query -W -f='${db:Status-Status}' " + name + " 2>/dev/null", &status);
  return Trimmed(status) == "installed";
}

// The names of the packages a Depends field names, alternatives included.
std::set<std::string> PackagesNamedIn(const std::string& field) {
  std::set<std::string> names;
  static const std::regex name(R"((?:^|[,|])\s*([a-z0-9][a-z0-9+.-]+))");
  for (std::sregex_iterator at(field.begin(), field.end(), name), end; at != end; ++at) names.insert((*at)[1]);
  return names;
}

// The sonames a program names: those it is linked with and those it opens itself, which it holds
// as plain strings ("libzip.so.4").
std::set<std::string> SonamesIn(const std::string& program) {
  const std::string bytes = ReadTextFile(program);
  static const std::regex soname(R"(lib[A-Za-z0-9_+.-]*\.so\.[0-9]+)");
  std::set<std::string> names;
  std::string run;
  for (const char letter : bytes) {
    if (letter > ' ' && letter < 0x7f) {
      run += letter;
      continue;
    }
    if (std::regex_match(run, soname)) names.insert(run);
    run.clear();
  }
  return names;
}

// The Debian package that holds the library of that soname, as the dynamic loader finds it.
std::string PackageOfLibrary(const std::string& soname) {
  std::string cache;
  RunCommand("ldconfig -p", &cache);
  std::istringstream lines(cache);
  for (std::string line; std::getline(lines, line);) {
    const size_t arrow = line.find(" => ");
    if (line.rfind("\t" + soname + " (", 0) != 0 || arrow == std::string::npos) continue;
    // With merged /usr a library may be known to dpkg under either of its two paths.
    const std::string path = line.substr(arrow + 4);
    for (const std::string& candidate : {path, path.rfind("/usr/", 0) == 0 ? path.substr(4) : "/usr" + path}) {
      std::string owner;
      if (RunCommand("dpkg -S " + ShellQuote(candidate) + " 2>/dev/null", &owner) == 0) {
        return owner.substr(0, owner.find_first_of(":,"));
      }
    }
  }
  return {};
}

// The paths a package file holds ("/usr/games/fulgorama", "/usr/share", ...).
std::vector<std::string> PathsIn(const std::string& package) {
  std::string listing;
  EXPECT_EQ(RunCommand("dpkg-deb --fsys-tarfile " + ShellQuote(package) + " | tar -t", &listing), 0) << listing;
  std::vector<std::string> paths;
  std::istringstream lines(listing);
  for (std::string line; std::getline(lines, line);) {
    line = Trimmed(line.substr(line.rfind("./", 0) == 0 ? 1 : 0));
    while (line.size() > 1 && line.back() == '/') line.pop_back();
    if (!line.empty() && line != ".") paths.push_back(line);
  }
  return paths;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// The title screen of the game's own screenshot: the glowing logo, and the white "PUSH Z KEY
// START" under it while it blinks on.
struct TitleLook {
  int logo = 0;
  int text = 0;
};
TitleLook LookAt(const std::string& bmp) {
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> pixels = ReadBmp(bmp, width, height);
  TitleLook look;
  if (width != 640 || height != 480 || pixels.size() != 640u * 480u) return look;
  auto count = [&](int x, int y, int w, int h, auto test) {
    int total = 0;
    for (int row = y; row < y + h; ++row) {
      for (int column = x; column < x + w; ++column) {
        const std::uint32_t pixel = pixels[static_cast<size_t>(row) * 640 + column];
        total += test(static_cast<int>(pixel >> 16 & 255), static_cast<int>(pixel >> 8 & 255),
                      static_cast<int>(pixel & 255));
      }
    }
    return total;
  };
  look.logo = count(40, 90, 560, 100, [](int r, int g, int b) { return r > 200 && g > 100 && b < 140; });
  look.text = count(150, 296, 340, 44, [](int r, int g, int b) { return r > 225 && g > 225 && b > 225; });
  return look;
}

// What a run of the installed game said itself: its own lines start with "fulgorama:".
std::string GameWarnings(const std::string& log) {
  std::string warnings;
  std::istringstream lines(log);
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("fulgorama:", 0) == 0) warnings += line + "\n";
  }
  return warnings;
}

class DebianPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (geteuid() != 0) {
      GTEST_SKIP() << "the package test installs the game into this system: it runs only as root";
    }
    if (PackageInstalled("fulgorama")) {
      GTEST_SKIP() << "a fulgorama package is installed here already and the test would replace it "
                      "(apt-get purge fulgorama to let it run)";
    }
    folder_ = MakeTestFolder("package");
    // apt reads the package as its own unprivileged user.
    chmod(ProcessTemporaryFolder().Path().c_str(), 0755);
    chmod(folder_.c_str(), 0755);
    source_ = folder_ + "/fulgorama-" + kVersion;
    home_ = folder_ + "/home";
    fs::create_directories(home_);
  }

  void TearDown() override {
    // A test that failed half-way still leaves the system as it found it.
    if (installedHere_ && PackageInstalled("fulgorama")) Purge();
  }

  // The source as a clone has it: what git tracks and would track, without build folders.
  void CopySource() {
    const std::string from = ShellQuote(FULGORAMA_SOURCE_DIR);
    std::string output;
    const bool clone =
        fs::exists(std::string(FULGORAMA_SOURCE_DIR) + "/.git") && !real_window::FindProgram("git").empty();
    const std::string files =
        clone ? "git -C " + from + " ls-files -z --cached --others --exclude-standard"
              : "cd " + from +
                    " && find . \\( -path './build*' -o -path ./.git -o -path ./out \\) -prune -o ! -type d -print0";
    ASSERT_EQ(
        RunCommand("mkdir -p " + ShellQuote(source_) + " && { " + files + " | (cd " + from +
                       " && tar --null --ignore-failed-read -T - -cf -) | tar -x -C " + ShellQuote(source_) + "; }",
                   &output),
        0)
        << output;
    ASSERT_TRUE(fs::exists(source_ + "/debian/rules")) << "the copy of the source lacks debian/rules:\n" << output;
  }

  void BuildPackage() {
    ASSERT_NO_FATAL_FAILURE(CopySource());
    std::string output;
    const std::string log = folder_ + "/dpkg-buildpackage.log";
    const int status =
        RunCommand("cd " + ShellQuote(source_) + " && dpkg-buildpackage -us -uc -jauto > " + ShellQuote(log), &output);
    ASSERT_EQ(status, 0) << output << "\nthe build's last lines:\n" << Tail(ReadTextFile(log));
    ASSERT_EQ(
        RunCommand("cd " + ShellQuote(folder_) + " && ls fulgorama_*.deb fulgorama-dbgsym_*deb fulgorama_*.changes",
                   &output),
        0)
        << output;
  }

  static std::string Tail(const std::string& text) { return text.substr(text.size() > 6000 ? text.size() - 6000 : 0); }

  std::string OnlyFile(const std::string& pattern) {
    std::string output;
    RunCommand("cd " + ShellQuote(folder_) + " && ls " + pattern, &output);
    return folder_ + "/" + Trimmed(output);
  }

  // Errors and warnings both fail; a warning that stays carries its reason in debian/*lintian-overrides.
  void CheckLintian() {
    std::string output;
    const int status =
        RunCommand("cd " + ShellQuote(folder_) +
                       " && lintian --fail-on error,warning --display-info --pedantic --tag-display-limit 0 "
                       "fulgorama_*.changes",
                   &output);
    std::cout << "lintian says:\n" << output;
    EXPECT_EQ(status, 0) << output;
  }

  void CheckFields() {
    std::string output;
    const std::string deb = ShellQuote(OnlyFile("fulgorama_*.deb"));
    auto field = [&](const std::string& name) {
      RunCommand("dpkg-deb -f " + deb + " " + name + " 2>/dev/null", &output);
      return Trimmed(output);
    };
    EXPECT_EQ(field("Section"), "games");
    EXPECT_EQ(field("Version"), kVersion);
    const std::string description = field("Description");
    EXPECT_EQ(description.find("CMake"), std::string::npos) << description;
    EXPECT_GT(std::count(description.begin(), description.end(), '\n'), 4) << "no long description:\n" << description;
    const std::set<std::string> depends = PackagesNamedIn(field("Depends"));
    for (const char* font : {"fonts-ipafont-gothic", "fonts-rocknroll"}) {
      EXPECT_EQ(depends.count(font), 1u) << font << " is missing from Depends";
    }
    // Every library the game loads, linked or opened at run time, is a named dependency.
    const std::string program = source_ + "/debian/fulgorama" + kProgram;
    const std::set<std::string> sonames = SonamesIn(program);
    EXPECT_GE(sonames.size(), 5u) << "the program names too few libraries";
    for (const std::string& soname : sonames) {
      const std::string owner = PackageOfLibrary(soname);
      EXPECT_FALSE(owner.empty()) << "no installed package holds " << soname;
      EXPECT_EQ(depends.count(owner), 1u) << soname << " comes from " << owner << ", which Depends does not name";
    }
  }

  void Install() {
    std::string output;
    installedHere_ = true;
    ASSERT_EQ(RunCommand("cd " + ShellQuote(folder_) +
                             " && DEBIAN_FRONTEND=noninteractive apt-get install -y -q -o DPkg::Lock::Timeout=600 "
                             "./fulgorama_*.deb",
                         &output),
              0)
        << output;
    ASSERT_TRUE(PackageInstalled("fulgorama")) << output;
  }

  // The program carries no debug information; the -dbgsym package holds it, under its build id.
  void CheckDebugInformationApart() {
    std::string sections;
    ASSERT_EQ(RunCommand(std::string("readelf -S -W ") + kProgram, &sections), 0) << sections;
    EXPECT_EQ(sections.find(".debug_info"), std::string::npos) << "the installed program holds debug information";
    std::string notes;
    RunCommand(std::string("readelf -n ") + kProgram, &notes);
    std::smatch found;
    ASSERT_TRUE(std::regex_search(notes, found, std::regex("Build ID: ([0-9a-f]{2})([0-9a-f]+)"))) << notes;
    const std::string debugFile = "/usr/lib/debug/.build-id/" + found[1].str() + "/" + found[2].str() + ".debug";
    const std::vector<std::string> debugPaths = PathsIn(OnlyFile("fulgorama-dbgsym_*deb"));
    EXPECT_NE(std::find(debugPaths.begin(), debugPaths.end(), debugFile), debugPaths.end())
        << "the -dbgsym package has no " << debugFile;
  }

  // The manual page is where man looks, and renders without a warning; the menu entry and the
  // description pass their validators.
  void CheckInstalledDocuments() {
    std::string output;
    EXPECT_EQ(RunCommand("man -w 6 fulgorama", &output), 0) << output;
    const std::string page = Trimmed(output);
    const std::string rendered = folder_ + "/man.txt";
    EXPECT_EQ(RunCommand("{ MANWIDTH=80 man --warnings -l " + ShellQuote(page) + " > " + ShellQuote(rendered) + "; }",
                         &output),
              0)
        << output;
    EXPECT_EQ(output, "") << "man warns about " << page;
    EXPECT_NE(ReadTextFile(rendered).find("/usr/share/games/fulgorama"), std::string::npos)
        << "the manual page does not name the installed data folder";
    EXPECT_EQ(RunCommand(std::string("desktop-file-validate /usr/share/applications/") + kAppId + ".desktop", &output),
              0)
        << output;
    EXPECT_EQ(output, "");
    EXPECT_EQ(RunCommand(std::string("appstreamcli validate --pedantic --no-net /usr/share/metainfo/") + kAppId +
                             ".metainfo.xml",
                         &output),
              0)
        << output;
    EXPECT_TRUE(Exists(std::string("/usr/share/icons/hicolor/256x256/apps/") + kAppId + ".png"));
    EXPECT_EQ(RunCommand(std::string(kProgram) + " --version", &output), 0);
    EXPECT_EQ(output, "Fulgorama " + kVersion + "\n");
  }

  // Runs the installed game from / until frame 45, with screenshots of frames 10 (the title's
  // text shown) and 40 (blinked off). Returns the exit status; the log and pictures are in `run`.
  int PlayTitle(const std::string& run, std::vector<std::pair<std::string, std::string>> environment,
                std::vector<std::string> arguments) {
    fs::create_directories(run);
    ChildOptions options;
    options.arguments = {kProgram,
                         "--seed",
                         "7",
                         "--max-frames",
                         "45",
                         "--screenshot",
                         "10:" + run + "/on.bmp",
                         "--screenshot",
                         "40:" + run + "/off.bmp",
                         "--trace",
                         run + "/trace.jsonl"};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    options.environment = std::move(environment);
    options.environment.emplace_back("HOME", home_);
    options.unsetEnvironment = {"XDG_DATA_HOME", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER", "LSAN_OPTIONS"};
    options.workingFolder = "/";
    options.logPath = run + "/game.log";
    const pid_t pid = real_window::StartChild(options);
    const int status = real_window::WaitForExit(pid, real_window::kPatience);
    if (status == -2) real_window::StopChild(pid);
    return status;
  }

  void CheckTitleShown(const std::string& run) {
    const std::string log = ReadTextFile(run + "/game.log");
    EXPECT_EQ(GameWarnings(log), "") << "the installed game warned";
    const std::vector<std::string> frames = ReadLines(run + "/trace.jsonl");
    ASSERT_GE(frames.size(), 10u) << log;
    EXPECT_NE(frames[9].find("\"screen\":\"title\""), std::string::npos) << frames[9];
    const TitleLook shown = LookAt(run + "/on.bmp");
    const TitleLook blinked = LookAt(run + "/off.bmp");
    EXPECT_GT(shown.logo, 5000) << "no title picture in " << run << "/on.bmp";
    EXPECT_GT(shown.text, 1000) << "no text under the title in " << run << "/on.bmp";
    EXPECT_LT(blinked.text, 100) << "the title's text does not blink: " << run << "/off.bmp";
  }

  void CheckPlaysHeadless() {
    const std::string run = folder_ + "/headless";
    EXPECT_EQ(PlayTitle(run, {}, {"--headless"}), 0) << ReadTextFile(run + "/game.log");
    CheckTitleShown(run);
  }

  // In a window on an X server of its own, with SDL's file-writing sound device: the game opens
  // the mixer and its title music plays into the file.
  void CheckPlaysInAWindow() {
    const std::string run = folder_ + "/window";
    fs::create_directories(run);
    real_window::XServer server;
    std::string problem;
    ASSERT_TRUE(server.Start(run, problem)) << problem;
    const std::string sound = run + "/sound.raw";
    EXPECT_EQ(
        PlayTitle(run, {{"DISPLAY", server.Display()}, {"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", sound}}, {}),
        0)
        << ReadTextFile(run + "/game.log");
    CheckTitleShown(run);
    const std::string samples = ReadTextFile(sound);
    EXPECT_NE(samples.find_first_not_of('\0'), std::string::npos) << "no sound reached " << sound;
  }

  void Purge() {
    std::string output;
    EXPECT_EQ(
        RunCommand("DEBIAN_FRONTEND=noninteractive apt-get purge -y -q -o DPkg::Lock::Timeout=600 fulgorama", &output),
        0)
        << output;
  }

  std::string folder_;
  std::string source_;
  std::string home_;
  bool installedHere_ = false;
};

TEST_F(DebianPackageTest, BuildsInstallsPlaysAndPurgesWithoutATrace) {
  ASSERT_NO_FATAL_FAILURE(BuildPackage());
  CheckLintian();
  CheckFields();

  // What of the package is on the system before: after the purge exactly that is left.
  const std::vector<std::string> paths = PathsIn(OnlyFile("fulgorama_*.deb"));
  std::map<std::string, bool> before;
  for (const std::string& path : paths) before[path] = Exists(path);

  ASSERT_NO_FATAL_FAILURE(Install());
  for (const std::string& path : paths) EXPECT_TRUE(Exists(path)) << path << " was not installed";
  CheckDebugInformationApart();
  CheckInstalledDocuments();
  CheckPlaysHeadless();
  CheckPlaysInAWindow();

  Purge();
  EXPECT_FALSE(PackageInstalled("fulgorama"));
  std::string output;
  RunCommand("ls /var/lib/dpkg/info/ | grep '^fulgorama[.:]'", &output);
  EXPECT_EQ(output, "") << "dpkg still keeps files of the package";
  for (const auto& [path, existed] : before) {
    EXPECT_EQ(Exists(path), existed) << path << (existed ? " was there before and is gone" : " is left behind");
  }
}

}  // namespace

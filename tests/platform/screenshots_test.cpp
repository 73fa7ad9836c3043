// Screenshots as files: F12 takes a new name in the player's folder and never writes through
// what lies at a name (a link to nowhere or to another file), and a write that fails is told and
// leaves no cut file.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "frozen_clock.h"
#include "platform/platform_core.h"
#include "support/file_size_limit.h"
#include "support/headless_platform.h"

namespace {

namespace fs = std::filesystem;

using ScreenshotFilesTest = HeadlessPlatformTest;

std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteTextFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

bool IsPng(const std::string& path) { return ReadTextFile(path).substr(1, 3) == "PNG"; }

// A link planted at the name the next screenshot would take sends nothing anywhere: the picture
// goes to the next free name, the file a link names stays as it was, one to nowhere stays nowhere.
TEST_F(ScreenshotFilesTest, F12TakesTheNextFreeNameAndWritesThroughNoLink) {
  constexpr long long kMoment = 1700000000;
  const FrozenWallClock frozen(kMoment);
  const std::time_t moment = kMoment;
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", std::localtime(&moment));
  const std::string folder = (workFolder_ / "home") + "/fulgorama/screenshots";
  fs::create_directories(folder);
  const std::string stem = folder + "/fulgorama-" + stamp;
  WriteTextFile(workFolder_ / "victim.txt", "the player's own file");
  fs::create_symlink(workFolder_ / "nowhere.png", stem + ".png");
  fs::create_symlink(workFolder_ / "victim.txt", stem + "-2.png");

  testing::internal::CaptureStderr();
  SaveUserScreenshot();
  const std::string message = testing::internal::GetCapturedStderr();

  EXPECT_EQ(message, "fulgorama: screenshot saved to " + stem + "-3.png\n");
  EXPECT_TRUE(IsPng(stem + "-3.png"));
  EXPECT_FALSE(fs::exists(workFolder_ / "nowhere.png")) << "written through a link to nowhere";
  EXPECT_EQ(ReadTextFile(workFolder_ / "victim.txt"), "the player's own file");
  EXPECT_TRUE(fs::is_symlink(stem + ".png"));
  EXPECT_TRUE(fs::is_symlink(stem + "-2.png"));
}

// A full disk: the screenshot is told lost, and no cut picture is left behind.
TEST_F(ScreenshotFilesTest, AScreenshotThatCannotBeWrittenLeavesNoCutFile) {
  const std::string named = workFolder_ / "named.png";
  const std::string folder = workFolder_ / "shots";
  fs::create_directories(folder);
  std::string newProblem;
  std::string namedProblem;
  std::string saved;
  {
    const FileSizeLimit fullDisk(100);  // a black picture compresses to far more than this
    namedProblem = SaveScreenshot(named);
    newProblem = SaveNewScreenshot(folder, "shot", saved);
  }
  EXPECT_EQ(namedProblem, "File too large");
  EXPECT_EQ(newProblem, "File too large");
  EXPECT_FALSE(fs::exists(named));
  EXPECT_TRUE(fs::is_empty(folder));
  // Without the limit both are written whole.
  EXPECT_EQ(SaveScreenshot(named), "");
  EXPECT_TRUE(IsPng(named));
  EXPECT_EQ(SaveNewScreenshot(folder, "shot", saved), "");
  EXPECT_EQ(saved, folder + "/shot.png");
  EXPECT_TRUE(IsPng(saved));
}

}  // namespace

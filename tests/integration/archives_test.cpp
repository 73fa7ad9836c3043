// The game runs from its encrypted archives alone, and shows exactly what it shows from folders.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/bmp_pixels.h"
#include "support/run_game.h"

namespace {

// A test key, made up here; the game's own key is a build setting.
const char* const kTestKey = "integrationtestkeyz";

GameRun RunWithKey(const std::string& key, const std::vector<std::string>& arguments) {
  std::string command = "FULGORAMA_ARCHIVE_KEY=" + ShellQuote(key) + " " + ShellQuote(FULGORAMA_EXECUTABLE);
  for (const std::string& argument : arguments) command += " " + ShellQuote(argument);
  command += " 2>&1 >/dev/null";
  GameRun result;
  std::FILE* pipe = popen(command.c_str(), "r");
  char buffer[512];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.errorOutput.append(buffer, count);
  const int status = pclose(pipe);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

TEST(ArchivesTest, TheGameLooksTheSameFromArchivesAsFromFolders) {
  const std::string folder = MakeTestFolder("archives");
  const std::string packed = folder + "/packed";
  ASSERT_EQ(std::system(("mkdir -p " + ShellQuote(packed)).c_str()), 0);
  const std::string pack = "FULGORAMA_ARCHIVE_KEY=" + ShellQuote(kTestKey) + " " + ShellQuote(FULGORAMA_PACK_TOOL) +
                           " " + ShellQuote(FULGORAMA_DATA_DIR) + " " + ShellQuote(packed) + " >/dev/null";
  ASSERT_EQ(std::system(pack.c_str()), 0);
  for (const char* archive : {"Data01.dat", "Data02.dat", "Data03.dat"}) {
    EXPECT_EQ(access((packed + "/" + archive).c_str(), F_OK), 0) << archive;
    EXPECT_NE(access((packed + "/" + std::string(archive).substr(0, 6)).c_str(), F_OK), 0) << "no folder beside it";
  }

  const std::string fromFolders = folder + "/folders.bmp";
  const std::string fromArchives = folder + "/archives.bmp";
  GameRun result = RunWithKey("", {"--headless", "--data", FULGORAMA_DATA_DIR, "--max-frames", "20",
                                   "--screenshot", "20:" + fromFolders});
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  result = RunWithKey(kTestKey, {"--headless", "--data", packed, "--max-frames", "20", "--screenshot",
                                 "20:" + fromArchives});
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  EXPECT_TRUE(result.errorOutput.empty()) << result.errorOutput;
  const std::string expected = ReadTextFile(fromFolders);
  ASSERT_GT(expected.size(), 640u * 480u * 3u);
  EXPECT_EQ(ReadTextFile(fromArchives), expected);
  // The frame compared is the title, drawn from the archives' pictures: not an empty one.
  int width = 0;
  int height = 0;
  const std::vector<std::uint32_t> pixels = ReadBmp(fromArchives, width, height);
  ASSERT_EQ(pixels.size(), 640u * 480u);
  const PictureContent content = ContentOf(pixels);
  EXPECT_GT(content.litPixels, pixels.size() * 3 / 4);
  EXPECT_GE(content.distinctColours, 256u);

  // With the wrong key: one message per archive, naming it and never the key; the game runs on.
  const std::string wrongKey = "thisisnotthekeyzzzz";
  result = RunWithKey(wrongKey, {"--headless", "--data", packed, "--max-frames", "20"});
  EXPECT_EQ(result.exitStatus, 0);
  EXPECT_NE(result.errorOutput.find("Data01.dat"), std::string::npos) << result.errorOutput;
  EXPECT_EQ(result.errorOutput.find(wrongKey), std::string::npos);
  EXPECT_EQ(result.errorOutput.find(kTestKey), std::string::npos);
  EXPECT_LE(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 3) << result.errorOutput;
}

}  // namespace

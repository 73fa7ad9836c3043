// Under a real X server the game opens its window, and keys sent to it reach the game.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "support/run_game.h"

namespace {

TEST(RealWindowTest, KeysSentToTheWindowReachTheGame) {
  const std::string folder = MakeTestFolder("real_window");
  const std::string record = folder + "/record.txt";
  const std::string screenshot = folder + "/window.bmp";
  const std::string command = ShellQuote(std::string(FULGORAMA_SCRIPTS_DIR) + "/real_window.sh") + " " +
                              ShellQuote(FULGORAMA_EXECUTABLE) + " " + ShellQuote(record) + " " +
                              ShellQuote(screenshot) + " 2>&1";
  std::FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::string output;
  char buffer[256];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) output.append(buffer, count);
  const int status = pclose(pipe);
  const int exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  if (exitStatus == 77) GTEST_SKIP() << "no X server to test with: " << output;
  ASSERT_EQ(exitStatus, 0) << output;

  // Each key appears as held on some frame of the record (a slow frame may hold two at once).
  std::set<std::string> heldKeys;
  for (const std::string& line : ReadLines(record)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    std::string word;
    words >> word;  // the frame
    while (words >> word) heldKeys.insert(word);
  }
  const std::string recorded = ReadTextFile(record);
  for (const char* key : {"x", "right", "esc"}) EXPECT_EQ(heldKeys.count(key), 1u) << key << " in\n" << recorded;
  EXPECT_GT(ReadTextFile(screenshot).size(), 640u * 480u * 3u);
}

}  // namespace

// A windowed game on a machine without sound says so in one line of its own, and the sound
// libraries it tries on the way say nothing.
#include <gtest/gtest.h>

#include <string>

#include "support/run_game.h"

namespace {

TEST(QuietTerminalTest, WithoutASoundDeviceTheGamePrintsOneLineOfItsOwn) {
  const std::string command = ShellQuote(std::string(FULGORAMA_SCRIPTS_DIR) + "/quiet_terminal.sh") + " " +
                              ShellQuote(FULGORAMA_EXECUTABLE) + " 2>&1";
  const GameRun run = RunShellCommand(command);
  if (run.exitStatus == 77) GTEST_SKIP() << "no X server to test with: " << run.errorOutput;
  ASSERT_EQ(run.exitStatus, 0) << run.errorOutput;
  const std::string& output = run.errorOutput;

  size_t lines = 0;
  for (const char letter : output) lines += letter == '\n' ? 1 : 0;
  EXPECT_EQ(lines, 1u) << output;
  EXPECT_EQ(output.rfind("fulgorama: ", 0), 0u) << output;
  EXPECT_NE(output.find("without sound"), std::string::npos) << output;
}

}  // namespace

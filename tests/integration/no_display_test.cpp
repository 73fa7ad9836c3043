// A windowed start on a machine with no display (a server, a container, an ssh session without
// forwarding): one line saying so and how to run without a window, and status 1, instead of a
// game running unseen. A video driver the user chose is taken as it is.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/run_game.h"

namespace {

TEST(NoDisplayTest, AWindowedStartWithoutADisplaySaysSoUnlessADriverWasChosen) {
  struct Case {
    const char* environment;
    int status;
    std::string line;  // empty: silence
  };
  const std::string noVariable = "fulgorama: no display: neither DISPLAY nor WAYLAND_DISPLAY is set";
  const Case cases[] = {
      {"", 1, noVariable + "; use --headless for runs without a window"},
      {"DISPLAY=", 1, noVariable},
      {"SDL_VIDEODRIVER=dummy", 0, ""},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(std::string("with \"") + entry.environment + "\"");
    const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy " +
                                std::string(entry.environment) + " " + ShellQuote(FULGORAMA_EXECUTABLE) +
                                " --max-frames 5 --data " + ShellQuote(FULGORAMA_DATA_DIR) + " 2>&1 >/dev/null";
    const GameRun result = RunShellCommand(command);
    EXPECT_EQ(result.exitStatus, entry.status) << result.errorOutput;
    if (entry.line.empty()) {
      EXPECT_EQ(result.errorOutput, "");
    } else {
      EXPECT_EQ(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 1) << result.errorOutput;
      EXPECT_EQ(result.errorOutput.rfind(entry.line, 0), 0u) << result.errorOutput;
    }
  }
}

}  // namespace

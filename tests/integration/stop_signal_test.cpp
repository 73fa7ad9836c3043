// Ctrl+C, a kill or a closed terminal during a traced run: the game ends as closing its window
// does, after the frame in progress, with every line of its trace and record whole; and then it
// ends by that same signal, so that whoever started it sees why. The test reads the trace through
// a pipe and sends the signal only once a line has come through: no timing anywhere.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "support/json.h"
#include "support/run_game.h"

namespace {

// Starts the game headless on the title, for good unless stopped, its trace going into `trace`.
pid_t StartGame(const std::string& trace, const std::string& record) {
  const pid_t child = fork();
  if (child == 0) {
    const int quiet = open("/dev/null", O_WRONLY);
    dup2(quiet, STDOUT_FILENO);
    dup2(quiet, STDERR_FILENO);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    execl(FULGORAMA_EXECUTABLE, FULGORAMA_EXECUTABLE, "--headless", "--no-draw", "--data", FULGORAMA_DATA_DIR,
          "--max-frames", "100000000", "--trace", trace.c_str(), "--record", record.c_str(),
          static_cast<char*>(nullptr));
    _exit(127);
  }
  return child;
}

// Reads what the pipe brings until the first whole line is in `text`; false at its end before one.
bool ReadFirstLine(int pipe, std::string& text) {
  char buffer[4096];
  while (text.find('\n') == std::string::npos) {
    const ssize_t count = read(pipe, buffer, sizeof buffer);
    if (count <= 0) return false;
    text.append(buffer, static_cast<std::size_t>(count));
  }
  return true;
}

void ReadToEnd(int pipe, std::string& text) {
  char buffer[4096];
  ssize_t count = 0;
  while ((count = read(pipe, buffer, sizeof buffer)) > 0) text.append(buffer, static_cast<std::size_t>(count));
}

TEST(StopSignalTest, ASignalEndsTheRunAfterItsFrameWithTheTraceAndRecordWhole) {
  for (const int number : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(strsignal(number));
    const std::string folder = MakeTestFolder("stop_signal");
    const std::string trace = folder + "/trace.pipe";
    const std::string record = folder + "/record.txt";
    ASSERT_EQ(mkfifo(trace.c_str(), 0600), 0);
    const pid_t game = StartGame(trace, record);
    ASSERT_GT(game, 0);
    const int pipe = open(trace.c_str(), O_RDONLY);  // waits for the game to open its end
    ASSERT_GE(pipe, 0);
    std::string text;
    const bool started = ReadFirstLine(pipe, text);
    kill(game, number);
    ReadToEnd(pipe, text);
    close(pipe);
    int status = 0;
    ASSERT_EQ(waitpid(game, &status, 0), game);
    ASSERT_TRUE(started) << "the trace ended before its first line";

    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == number) << "status " << status;
    ASSERT_FALSE(text.empty());
    EXPECT_EQ(text.back(), '\n') << "the last line is cut: ..."
                                  << text.substr(text.size() - std::min<std::size_t>(80, text.size()));
    std::size_t lines = 0;
    for (std::size_t start = 0; start < text.size();) {
      const std::size_t end = text.find('\n', start);
      if (end == std::string::npos) break;
      ++lines;
      JsonValue line;
      ASSERT_NO_THROW(line = ParseJson(text.substr(start, end - start))) << "line " << lines << " is no whole JSON";
      EXPECT_EQ(line["frame"].Int(), static_cast<int>(lines)) << "frames are missing";
      start = end + 1;
    }
    EXPECT_GE(lines, 1u);
    const std::vector<std::string> recorded = ReadLines(record);
    ASSERT_FALSE(recorded.empty());
    EXPECT_EQ(recorded[0].rfind("# fulgorama input record", 0), 0u);
    const std::string recordText = ReadTextFile(record);
    EXPECT_EQ(recordText.back(), '\n');
  }
}

}  // namespace

// The files a run writes for the whole of it, the trace and the input record: a write that fails
// on the way (a full disk) is no silent loss. The run tells it in one line and ends with status 2,
// as when the file cannot be opened at all.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/run_game.h"

namespace {

TEST(OutputFilesTest, AFileThatCannotBeWrittenWholeEndsTheRunWithStatusTwoAndOneLine) {
  const std::string folder = MakeTestFolder("output_files");
  struct Case {
    const char* name;
    std::string limit;  // shell commands before the run
    std::vector<std::string> options;
    std::string line;
  };
  // A file-size limit is a full disk that even root meets; SIGXFSZ ignored, the write then fails.
  const std::string fullDisk = "trap '' XFSZ; ulimit -f 8; ";
  const std::vector<Case> cases = {
      {"trace on /dev/full", "", {"--trace", "/dev/full"}, "cannot write the trace /dev/full: No space left on device"},
      {"record on /dev/full", "", {"--record", "/dev/full"},
       "cannot write the input record /dev/full: No space left on device"},
      {"trace on a full disk", fullDisk, {"--trace", folder + "/t.jsonl"},
       "cannot write the trace " + folder + "/t.jsonl: File too large"},
      {"record of a busy bot on a full disk", fullDisk,
       {"--bot", "--seed", "3", "--stage", "1", "--difficulty", "1", "--record", folder + "/r.txt"},
       "cannot write the input record " + folder + "/r.txt: File too large"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.name);
    std::string command = entry.limit + ShellQuote(FULGORAMA_EXECUTABLE) +
                          " --headless --no-draw --max-frames 3000 --data " + ShellQuote(FULGORAMA_DATA_DIR);
    for (const std::string& option : entry.options) command += " " + ShellQuote(option);
    const GameRun result = RunShellCommand("(" + command + ") 2>&1 >/dev/null");
    EXPECT_EQ(result.exitStatus, 2) << result.errorOutput;
    EXPECT_EQ(std::count(result.errorOutput.begin(), result.errorOutput.end(), '\n'), 1) << result.errorOutput;
    EXPECT_NE(result.errorOutput.find("fulgorama: " + entry.line), std::string::npos) << result.errorOutput;
  }
}

}  // namespace

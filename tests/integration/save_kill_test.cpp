// A save cut short by the end of the program: the game is killed (SIGKILL, nothing it can catch)
// at each step of writing the save in turn, by a library preloaded into it. Whatever the step,
// the save file afterwards holds the whole old record or the whole new one, never a mix that
// would read back as a valid assignment nobody chose.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/run_game.h"

namespace {

void PutInt(std::string& bytes, std::size_t at, std::uint32_t value) {
  for (int index = 0; index < 4; ++index) bytes.at(at + index) = static_cast<char>(value >> (8 * index));
}

// Title: Fire, Down to "KEY CONFIG", Fire; pad button 3 on the first row, Up to "EXIT", Fire.
constexpr const char* kAssignScript = "20 z\n22\n32 down\n34\n40 z\n42\n50 pad3\n52\n60 up\n62\n66 z\n68\n80 esc\n";

TEST(SaveKillTest, AKillAtAnyStepOfTheSaveLeavesTheOldRecordOrTheNewOne) {
  const std::string folder = MakeTestDataFolder("save_kill");
  const std::string data = folder + "/data";
  const std::string save = data + "/save_data.dat";
  WriteTextFile(folder + "/assign.txt", kAssignScript);
  // No assignment (marker 0), every other byte a letter, so that any byte the save moves shows.
  std::string oldRecord(40, 'A');
  PutInt(oldRecord, 4, 0);
  std::string newRecord = oldRecord;
  PutInt(newRecord, 4, 1);
  const std::uint32_t buttons[5] = {7, 6, 5, 8, 5};  // Fire, Lock, Special, Pause, Switch
  for (int field = 0; field < 5; ++field) PutInt(newRecord, 14 + 4 * field, buttons[field]);

  auto run = [&](int step) {
    WriteTextFile(save, oldRecord);
    // exec: the shell becomes the game, so that the status is the game's own, a kill included.
    const std::string command = "exec env FULGORAMA_KILL_AT_SAVE_STEP=" + std::to_string(step) +
                                " LD_PRELOAD=" + ShellQuote(FULGORAMA_KILL_SHIM) +
                                " ASAN_OPTIONS=verify_asan_link_order=0 " + ShellQuote(FULGORAMA_EXECUTABLE) +
                                " --headless --no-draw --data " + ShellQuote(data) + " --input " +
                                ShellQuote(folder + "/assign.txt") + " >/dev/null 2>&1";
    return std::system(command.c_str());
  };

  const int unkilled = run(0);
  ASSERT_TRUE(WIFEXITED(unkilled) && WEXITSTATUS(unkilled) == 0) << "status " << unkilled;
  ASSERT_EQ(ReadTextFile(save), newRecord) << "the save as it should end";

  int kills = 0;
  for (int step = 1; step <= 30; ++step) {
    SCOPED_TRACE("killed at step " + std::to_string(step));
    const int status = run(step);
    const std::string after = ReadTextFile(save);
    EXPECT_TRUE(after == oldRecord || after == newRecord) << "a mix of the old record and the new one";
    if (!WIFSIGNALED(status)) {
      EXPECT_EQ(after, newRecord) << "the save finished";
      break;
    }
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
    ++kills;
  }
  EXPECT_GE(kills, 3) << "the save took fewer steps than it writes: the kills missed it";
  EXPECT_LT(kills, 30) << "the save never finished";
}

}  // namespace

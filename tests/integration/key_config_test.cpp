// The key configuration through the real executable: a pad button assigned on the screen is
// written to the data folder's save file on "EXIT" with Fire and read back at the next start.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "support/json.h"
#include "support/run_game.h"

namespace {

// Reads four bytes at `offset` as a little-endian signed 32-bit value, so the bytes 07 00 00 00
// give 7; `at` throws when fewer than four bytes remain, so a short save file stops the test
// instead of reading past the string.
std::int32_t IntAt(const std::string& bytes, size_t offset) {
  std::uint32_t word = 0;
  for (size_t index = 0; index < 4; ++index) {
    word |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(bytes.at(offset + index))) << (8 * index);
  }
  return static_cast<std::int32_t>(word);
}

// One parsed JSON value per trace line, in file order, so element N is frame N+1.
std::vector<JsonValue> ReadTrace(const std::string& path) {
  std::vector<JsonValue> frames;
  for (const std::string& line : ReadLines(path)) frames.push_back(ParseJson(line));
  return frames;
}

// Title: Fire, Down to "KEY CONFIG", Fire. Then on the screen: pad button 3 on "Z KEY BUTTON"
// (Fire), Up to "EXIT", and `leave` there.
std::string KeyConfigScript(const std::string& leave) {
  // Each key line is followed two frames later by a bare frame number, and the final "80 esc" ends
  // the run, so every run of this script traces exactly 80 frames. Passing "z" leaves "EXIT" with
  // Fire and "x" leaves it with Lock.
  return "20 z\n22\n32 down\n34\n40 z\n42\n50 pad3\n52\n60 up\n62\n66 " + leave + "\n68\n80 esc\n";
}

TEST(KeyConfigTest, AnAssignmentSavedWithFireIsReadAtTheNextStart) {
  const std::string folder = MakeTestDataFolder("key_config_saved");
  const std::string data = folder + "/data";
  WriteTextFile(folder + "/assign.txt", KeyConfigScript("z"));
  WriteTextFile(folder + "/quit.txt", "5 esc\n");

  GameRun result = RunFulgoramaExecutable({"--headless", "--data", data, "--input", folder + "/assign.txt", "--trace",
                                           folder + "/first.jsonl"});
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  EXPECT_EQ(result.errorOutput, "");
  const std::vector<JsonValue> first = ReadTrace(folder + "/first.jsonl");
  // 80 frames shows the run went the whole script and ended on the escape at frame 80.
  ASSERT_EQ(first.size(), 80u);
  EXPECT_EQ(first[0]["padButton"]["fire"].Int(), 5);
  EXPECT_EQ(first[40]["screen"].text, "keyconfig");  // frame 41
  // Until "EXIT", the assignment is only the screen's own.
  EXPECT_EQ(first[64]["padButton"]["fire"].Int(), 5);
  const JsonValue& after = first[67]["padButton"];  // frame 68, back on the title
  EXPECT_EQ(first[67]["screen"].text, "title");
  EXPECT_EQ(after["fire"].Int(), 7);
  EXPECT_EQ(after["special"].Int(), 5) << "the rows that had pad button 3 took Fire's old one";
  EXPECT_EQ(after["switch"].Int(), 5);
  EXPECT_EQ(after["spare"].Int(), 7);

  // The record is 34 bytes: the value 1 at offset 4, then the five buttons as 4-byte values at 14,
  // 18, 22, 26 and 30, ending at 30 + 4 = 34.
  const std::string saved = ReadTextFile(data + "/save_data.dat");
  ASSERT_EQ(saved.size(), 34u);
  EXPECT_EQ(IntAt(saved, 4), 1);
  EXPECT_EQ(IntAt(saved, 14), 7);  // Fire
  EXPECT_EQ(IntAt(saved, 18), 6);  // Lock
  EXPECT_EQ(IntAt(saved, 22), 5);  // Special
  EXPECT_EQ(IntAt(saved, 26), 8);  // Pause
  EXPECT_EQ(IntAt(saved, 30), 5);  // Switch

  // A fresh process with the same data folder, so Fire being 7 on its first frame can only come
  // from the save file.
  result = RunFulgoramaExecutable(
      {"--headless", "--data", data, "--input", folder + "/quit.txt", "--trace", folder + "/second.jsonl"});
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  const std::vector<JsonValue> second = ReadTrace(folder + "/second.jsonl");
  ASSERT_FALSE(second.empty());
  EXPECT_EQ(second[0]["padButton"]["fire"].Int(), 7);
  EXPECT_EQ(second[0]["padButton"]["switch"].Int(), 5);
}

// A save file shorter than its record is completed when the buttons are saved, keeping the bytes
// it had; a missing one is never created.
TEST(KeyConfigTest, ShortSaveFilesAreCompletedAndAMissingOneStaysMissing) {
  struct SaveFileCase {
    const char* name;
    bool exists;
    std::string bytes;
  };
  // The three shapes: a file with no bytes, one shorter than every button field, and none at all.
  const SaveFileCase cases[] = {
      {"empty", true, ""},
      {"ten_bytes", true, "0123456789"},
      {"missing", false, ""},
  };
  for (const SaveFileCase& shape : cases) {
    SCOPED_TRACE(shape.name);
    const std::string folder = MakeTestDataFolder(std::string("key_config_short_") + shape.name);
    const std::string data = folder + "/data";
    const std::string saveFile = data + "/save_data.dat";
    // The data folder starts with a save file; removing it must succeed before each shape writes
    // its own, or the missing case would find a stale file.
    ASSERT_EQ(std::remove(saveFile.c_str()), 0);
    if (shape.exists) WriteTextFile(saveFile, shape.bytes);
    WriteTextFile(folder + "/assign.txt", KeyConfigScript("z"));
    WriteTextFile(folder + "/quit.txt", "5 esc\n");

    GameRun result = RunFulgoramaExecutable({"--headless", "--data", data, "--input", folder + "/assign.txt",
                                             "--trace", folder + "/first.jsonl"});
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    const std::vector<JsonValue> first = ReadTrace(folder + "/first.jsonl");
    ASSERT_EQ(first.size(), 80u);
    // The assignment reaches the running game whatever the file's state; only what reaches disk
    // differs.
    EXPECT_EQ(first[67]["padButton"]["fire"].Int(), 7) << "applied for this run in every case";

    result = RunFulgoramaExecutable(
        {"--headless", "--data", data, "--input", folder + "/quit.txt", "--trace", folder + "/second.jsonl"});
    ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
    const std::vector<JsonValue> second = ReadTrace(folder + "/second.jsonl");
    ASSERT_FALSE(second.empty());
    if (!shape.exists) {
      EXPECT_NE(access(saveFile.c_str(), F_OK), 0) << "never created";
      EXPECT_EQ(second[0]["padButton"]["fire"].Int(), 5);
      // Skips the byte checks, since no file may exist to read.
      continue;
    }
    const std::string saved = ReadTextFile(saveFile);
    ASSERT_EQ(saved.size(), 34u);
    EXPECT_EQ(IntAt(saved, 4), 1);
    EXPECT_EQ(IntAt(saved, 14), 7);  // Fire
    EXPECT_EQ(IntAt(saved, 30), 5);  // Switch
    // Offsets 0 to 3 and 8 to 9 lie outside the value at 4 and the button fields, so they must
    // keep the old bytes or become zero past the old end. For "ten_bytes" saved[8] must be '8';
    // for "empty" every checked byte is '\0'.
    for (const size_t index : {0u, 1u, 2u, 3u, 8u, 9u}) {
      const char expected = index < shape.bytes.size() ? shape.bytes[index] : '\0';
      EXPECT_EQ(saved[index], expected) << "byte " << index;
    }
    EXPECT_EQ(second[0]["padButton"]["fire"].Int(), 7) << "read back at the next start";
    EXPECT_EQ(result.errorOutput, "") << "the completed file reads without complaint";
  }
}

TEST(KeyConfigTest, LeavingWithLockKeepsTheButtonsAndTheFile) {
  const std::string folder = MakeTestDataFolder("key_config_dropped");
  const std::string data = folder + "/data";
  WriteTextFile(folder + "/drop.txt", KeyConfigScript("x"));
  // Taken before the run so the file can be compared byte for byte afterwards.
  const std::string before = ReadTextFile(data + "/save_data.dat");

  const GameRun result = RunFulgoramaExecutable(
      {"--headless", "--data", data, "--input", folder + "/drop.txt", "--trace", folder + "/t.jsonl"});
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  const std::vector<JsonValue> frames = ReadTrace(folder + "/t.jsonl");
  ASSERT_EQ(frames.size(), 80u);
  EXPECT_EQ(frames[67]["screen"].text, "title");
  // Leaving with Lock drops the assignment, so the title's Fire is still the default 5.
  EXPECT_EQ(frames[67]["padButton"]["fire"].Int(), 5);
  EXPECT_EQ(ReadTextFile(data + "/save_data.dat"), before);
}

TEST(KeyConfigTest, EscapeOnTheKeyConfigurationEndsTheGameAtItsFrame) {
  const std::string folder = MakeTestDataFolder("key_config_escape");
  // The script stops at the pad-press step: the escape at frame 50 arrives while the key
  // configuration screen is open.
  WriteTextFile(folder + "/escape.txt", "20 z\n22\n32 down\n34\n40 z\n42\n50 esc\n");
  const GameRun result = RunFulgoramaExecutable(
      {"--headless", "--data", folder + "/data", "--input", folder + "/escape.txt", "--trace", folder + "/t.jsonl"});
  ASSERT_EQ(result.exitStatus, 0) << result.errorOutput;
  const std::vector<JsonValue> frames = ReadTrace(folder + "/t.jsonl");
  // Escape there ends the game on that very frame, so the trace holds 50 frames and its last one
  // still shows the key configuration screen.
  ASSERT_EQ(frames.size(), 50u);
  EXPECT_EQ(frames.back()["screen"].text, "keyconfig");
}

}  // namespace

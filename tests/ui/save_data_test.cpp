// The save file's format: where each field is, what is read and written, and what a damaged or
// failing file does.
#include <cstdio>

#include "save_file_fixture.h"
#include "support/file_size_limit.h"
#include "ui/save_data.h"

namespace {

class SaveDataTest : public SaveFileTest {
 protected:
  int Read(const std::string& path, std::string* problem = nullptr) {
    // The helpers open the file themselves; -99 is a value the tests never expect, so a missing
    // file also fails the comparison.
    std::FILE* file = std::fopen(path.c_str(), "rb");
    EXPECT_NE(file, nullptr);
    return file == nullptr ? -99 : ReadSaveData(file, problem);
  }
  int Write(const std::string& path, std::string* problem = nullptr) {
    // "r+b" opens an existing file for update without truncating it, so the bytes the write does
    // not touch keep their values.
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    EXPECT_NE(file, nullptr);
    return file == nullptr ? -99 : WriteSaveData(file, problem);
  }
};

TEST_F(SaveDataTest, ReadsTheFiveFieldsInTheFileOrder) {
  const std::string path = PathOf("save_data.dat");
  // File order: Fire, Lock, Special, Pause, Switch at 14, 18, 22, 26, 30.
  WriteBytes(path, SaveBytes(1, 11, 12, 13, 14, 15));
  // Spare is given a value to show that reading leaves it alone.
  input.padButton[Button::Spare] = 9;
  // The stale text shows that a successful read clears the problem string.
  std::string problem = "stale";
  EXPECT_EQ(Read(path, &problem), SaveReadResult::Assigned);
  EXPECT_EQ(problem, "");
  EXPECT_EQ(input.padButton[Button::Fire], 11);
  EXPECT_EQ(input.padButton[Button::Lock], 12);
  EXPECT_EQ(input.padButton[Button::Special], 13);
  EXPECT_EQ(input.padButton[Button::Pause], 14);
  EXPECT_EQ(input.padButton[Button::Switch], 15);
  EXPECT_EQ(input.padButton[Button::Spare], 9) << "Spare is not stored";
}

TEST_F(SaveDataTest, TheMarkerDecidesWhetherTheFileHoldsAnAssignment) {
  struct Case {
    std::int32_t marker;
    int result;
    int fire;
  };
  // Any marker but 0 counts, negative ones too.
  const Case cases[] = {{0, SaveReadResult::NoAssignment, 20}, {1, SaveReadResult::Assigned, 9},
                        {7, SaveReadResult::Assigned, 9}, {-1, SaveReadResult::Assigned, 9}};
  const std::string path = PathOf("save_data.dat");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.marker);
    SetPadButtons(20, 20, 20, 20, 20);
    WriteBytes(path, SaveBytes(test.marker, 9, 10, 11, 12, 13));
    EXPECT_EQ(Read(path), test.result);
    EXPECT_EQ(input.padButton[Button::Fire], test.fire);
  }
}

TEST_F(SaveDataTest, ThirtyFourZeroBytesHoldNoAssignment) {
  const std::string path = PathOf("save_data.dat");
  WriteBytes(path, Bytes(34, 0));
  // All-zero bytes mean marker 0, so the buttons already in force stay.
  SetPadButtons(9, 9, 9, 9, 9);
  EXPECT_EQ(Read(path), SaveReadResult::NoAssignment);
  EXPECT_EQ(input.padButton[Button::Fire], 9);
}

TEST_F(SaveDataTest, AWriteChangesOnlyTheMarkerAndTheFieldsAndReadsBack) {
  const std::string path = PathOf("save_data.dat");
  Bytes before = SaveBytes(0, 0, 0, 0, 0, 0);
  // Bytes 34 to 39 lie past the record; the index loop below checks that they survive the write.
  before.resize(40, 0x5A);  // a longer file keeps its tail too
  WriteBytes(path, before);
  // Switch 8 and Pause 7 are set in row order but land at 30 and 26 in the file, in file order.
  SetPadButtons(/*fire*/ 6, /*lock*/ 5, /*special*/ 20, /*switch*/ 8, /*pause*/ 7);
  std::string problem = "stale";
  ASSERT_EQ(Write(path, &problem), 0);
  EXPECT_EQ(problem, "");

  const Bytes after = ReadBytes(path);
  ASSERT_EQ(after.size(), before.size());
  EXPECT_EQ(GetInt(after, 4), 1);
  EXPECT_EQ(GetInt(after, 14), 6);   // Fire
  EXPECT_EQ(GetInt(after, 18), 5);   // Lock
  EXPECT_EQ(GetInt(after, 22), 20);  // Special
  EXPECT_EQ(GetInt(after, 26), 7);   // Pause
  EXPECT_EQ(GetInt(after, 30), 8);   // Switch
  for (size_t index : {0u, 1u, 2u, 3u, 8u, 9u, 10u, 11u, 12u, 13u, 34u, 35u, 36u, 37u, 38u, 39u}) {
    EXPECT_EQ(after[index], before[index]) << "byte " << index;
  }

  // Input is cleared before reading back, so the numbers found below come from the file alone.
  ResetInput();
  EXPECT_EQ(Read(path), SaveReadResult::Assigned);
  EXPECT_EQ(input.padButton[Button::Fire], 6);
  EXPECT_EQ(input.padButton[Button::Lock], 5);
  EXPECT_EQ(input.padButton[Button::Special], 20);
  EXPECT_EQ(input.padButton[Button::Switch], 8);
  EXPECT_EQ(input.padButton[Button::Pause], 7);
}

TEST_F(SaveDataTest, AShortOrUnreadableFileReplacesNothing) {
  struct Case {
    const char* name;
    size_t length;
  };
  // A nonzero marker with the fields cut off would otherwise repeat the last value read.
  const Case cases[] = {{"empty", 0}, {"marker cut", 6}, {"marker only", 8}, {"last field cut", 33}};
  const std::string path = PathOf("save_data.dat");
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Bytes bytes = SaveBytes(1, 9, 10, 11, 12, 13);
    bytes.resize(test.length);
    WriteBytes(path, bytes);
    SetPadButtons(5, 6, 7, 7, 8);
    std::string problem;
    EXPECT_EQ(Read(path, &problem), SaveReadResult::Damaged);
    EXPECT_NE(problem.find(std::to_string(test.length) + " bytes"), std::string::npos) << problem;
    // Both the first and the last field keep their earlier values, so a damaged file replaces no
    // button at all.
    EXPECT_EQ(input.padButton[Button::Fire], 5);
    EXPECT_EQ(input.padButton[Button::Switch], 7);
  }

  // A folder opens for reading but is no save file.
  const std::string folder = PathOf("a_folder");
  std::filesystem::create_directory(folder);
  std::string problem;
  // The folder is refused by its kind, not by its length.
  EXPECT_EQ(Read(folder, &problem), SaveReadResult::Damaged);
  EXPECT_NE(problem.find("not a plain file"), std::string::npos) << problem;
  EXPECT_EQ(input.padButton[Button::Fire], 5);
}

TEST_F(SaveDataTest, NumbersThatAreNoPadButtonKeepTheirActionsDefault) {
  const std::string path = PathOf("save_data.dat");
  // Fire 4 would be the pad's up direction, Special 21 is past the sixteenth button.
  WriteBytes(path, SaveBytes(1, 4, 20, 21, 5, -3));
  SetPadButtons(12, 12, 12, 12, 12);
  std::string problem;
  EXPECT_EQ(Read(path, &problem), SaveReadResult::Assigned);
  EXPECT_EQ(input.padButton[Button::Fire], 5);
  EXPECT_EQ(input.padButton[Button::Lock], 20);
  EXPECT_EQ(input.padButton[Button::Special], 7);
  EXPECT_EQ(input.padButton[Button::Pause], 5);
  EXPECT_EQ(input.padButton[Button::Switch], 7);
  for (const char* named : {"Fire 4", "Special 21", "Switch -3"}) {
    EXPECT_NE(problem.find(named), std::string::npos) << problem;
  }
  // Lock's 20 is in range, so the problem names no Lock.
  EXPECT_EQ(problem.find("Lock"), std::string::npos) << problem;
}

// The fields sit at fixed offsets, so a short file (an empty one, say) is completed to the whole
// record: every byte it had stays, the gap is zeros, and the assignment reads back.
TEST_F(SaveDataTest, AShortFileIsCompletedToTheWholeRecordKeepingItsBytes) {
  for (const size_t length : {0u, 3u, 10u, 20u, 33u}) {
    SCOPED_TRACE(std::to_string(length) + " bytes");
    const std::string path = PathOf("save_data.dat");
    Bytes before(length);
    // Each original byte gets its own value, so a byte that was moved or lost would show.
    for (size_t index = 0; index < length; ++index) before[index] = static_cast<std::uint8_t>(0x30 + index);
    WriteBytes(path, before);
    SetPadButtons(/*fire*/ 9, /*lock*/ 10, /*special*/ 11, /*switch*/ 12, /*pause*/ 13);
    std::string problem = "stale";
    ASSERT_EQ(Write(path, &problem), 0);
    EXPECT_EQ(problem, "");

    const Bytes after = ReadBytes(path);
    // Every length, even 0, ends up exactly 34 bytes long, with zeros where the file had no bytes.
    ASSERT_EQ(after.size(), 34u);
    EXPECT_EQ(GetInt(after, 4), 1);
    EXPECT_EQ(GetInt(after, 14), 9);
    EXPECT_EQ(GetInt(after, 30), 12);
    for (const size_t index : {0u, 1u, 2u, 3u, 8u, 9u, 10u, 11u, 12u, 13u}) {
      EXPECT_EQ(after[index], index < length ? before[index] : 0) << "byte " << index;
    }
    ResetInput();
    EXPECT_EQ(Read(path), SaveReadResult::Assigned);
    EXPECT_EQ(input.padButton[Button::Pause], 13);
  }
}

TEST_F(SaveDataTest, WhatIsNoPlainFileIsNeverWritten) {
  const std::string path = PathOf("save_data.dat");
  std::filesystem::create_directories(path);
  std::FILE* folder = std::fopen(path.c_str(), "rb");
  ASSERT_NE(folder, nullptr);
  std::string problem;
  // A folder opened for reading is refused with -1 and stays a folder.
  EXPECT_EQ(WriteSaveData(folder, &problem), -1);
  EXPECT_NE(problem.find("not a plain file"), std::string::npos) << problem;
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(SaveDataTest, AFailedWriteIsReportedAndNeverMarksTheFileValid) {
  const std::string path = PathOf("save_data.dat");
  const Bytes before = SaveBytes(0, 0, 0, 0, 0, 0);
  WriteBytes(path, before);
  SetPadButtons(9, 10, 11, 12, 13);
  std::string problem;
  int result = 0;
  {
    // Writes reaching past byte 20 fail: Fire and Lock could land, the rest cannot.
    const FileSizeLimit limit(20);
    // The limit lasts only for this block, so the checks below read the file freely.
    result = Write(path, &problem);
  }
  EXPECT_EQ(result, -1);
  EXPECT_NE(problem.find("could not be written"), std::string::npos) << problem;
  const Bytes after = ReadBytes(path);
  ASSERT_EQ(after.size(), before.size()) << "never truncated";
  // A failed write still returns -1, names the failure and leaves the file at its full length.
  EXPECT_EQ(GetInt(after, 4), 0) << "the marker is written last, so the half-written file still reads as empty";
}

}  // namespace

// The save written as a new file that replaces the old, over many old files of every length up
// to past the record and of any bytes: the result is always the old bytes with the record
// completed and the marker and fields written, nothing else changes, and no file is left over.
#include "ui/save_replace.h"

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <random>

#include "save_file_fixture.h"

namespace {

using SaveReplaceTest = SaveFileTest;

TEST_F(SaveReplaceTest, AnyOldFileBecomesItsBytesWithTheRecordWrittenIn) {
  std::mt19937 random(2024);  // seeded: the same files on every run
  const std::string path = PathOf("save_data.dat");
  for (int round = 0; round < 100; ++round) {
    Bytes old(random() % 80);
    for (std::uint8_t& byte : old) byte = static_cast<std::uint8_t>(random());
    WriteBytes(path, old);
    const mode_t mode = 0600 | (random() % 2 == 0 ? 0044 : 0);
    ASSERT_EQ(chmod(path.c_str(), mode), 0);
    const int buttons[5] = {static_cast<int>(5 + random() % 16), 6, static_cast<int>(5 + random() % 16), 8, 9};
    SetPadButtons(buttons[0], buttons[1], buttons[2], buttons[4], buttons[3]);
    SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(old.size()) + " bytes");

    struct stat status {};
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    const SaveReplacement replacement = ReplaceSaveFile(path, old, &status);
    ASSERT_TRUE(replacement.replaced) << replacement.problem;
    EXPECT_EQ(replacement.problem, "");

    Bytes expected = old;
    if (expected.size() < 34) expected.resize(34, 0);
    PutInt(expected, 4, 1);
    for (int field = 0; field < 5; ++field) PutInt(expected, 14 + 4 * field, buttons[field]);
    ASSERT_EQ(ReadBytes(path), expected);
    ASSERT_EQ(stat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, mode);
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder_)) ++files;
    EXPECT_EQ(files, 1) << "a temporary file is left";
  }
}

}  // namespace

// Which save file the title reads and the key configuration writes, and what each kind of
// trouble prints: a missing file is silent, everything else is one line on stderr.
#include <algorithm>
#include <cstdlib>

#include "save_file_fixture.h"
#include "ui/save_file.h"

namespace {

using ::testing::internal::CaptureStderr;
using ::testing::internal::GetCapturedStderr;

class SavePlacesTest : public SaveFileTest {
 protected:
  void SetUp() override {
    SaveFileTest::SetUp();
    places_.dataFile = PathOf("data/save_data.dat");
    places_.userFile = PathOf("home/fulgorama/save_data.dat");
    std::filesystem::create_directories(PathOf("data"));
    std::filesystem::create_directories(PathOf("home"));
    std::filesystem::permissions(PathOf("home"), std::filesystem::perms::all);
  }

  int LinesOf(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

  SaveFilePlaces places_;
};

TEST_F(SavePlacesTest, TheUserFileFollowsXdgDataHomeElseHome) {
  const char* savedDataHome = std::getenv("XDG_DATA_HOME");
  const std::string keep = savedDataHome == nullptr ? "" : savedDataHome;
  setenv("XDG_DATA_HOME", "/srv/player/data", 1);
  EXPECT_EQ(CurrentSaveFilePlaces().userFile, "/srv/player/data/fulgorama/save_data.dat");
  setenv("XDG_DATA_HOME", "relative/data", 1);  // not absolute: ignored
  setenv("HOME", "/home/player", 1);
  EXPECT_EQ(CurrentSaveFilePlaces().userFile, "/home/player/.local/share/fulgorama/save_data.dat");
  EXPECT_EQ(CurrentSaveFilePlaces().dataFile, "save_data.dat");
  if (savedDataHome == nullptr) {
    unsetenv("XDG_DATA_HOME");
  } else {
    setenv("XDG_DATA_HOME", keep.c_str(), 1);
  }
}

TEST_F(SavePlacesTest, AMissingFileGivesTheDefaultsSilentlyAndIsNeverCreated) {
  SetPadButtons(9, 10, 11, 12, 13);
  input.padButton[Button::Spare] = 14;
  CaptureStderr();
  LoadSavedButtons(places_);
  EXPECT_FALSE(StoreSavedButtons(places_));
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(input.padButton[Button::Fire], 5);
  EXPECT_EQ(input.padButton[Button::Lock], 6);
  EXPECT_EQ(input.padButton[Button::Special], 7);
  EXPECT_EQ(input.padButton[Button::Pause], 8);
  EXPECT_EQ(input.padButton[Button::Switch], 12) << "Switch keeps its value";
  EXPECT_EQ(input.padButton[Button::Spare], 14);
  EXPECT_FALSE(std::filesystem::exists(places_.dataFile));
  EXPECT_FALSE(std::filesystem::exists(places_.userFile));
}

TEST_F(SavePlacesTest, ADamagedFileIsOneMessageOnceAndTheDefaults) {
  Bytes shortFile = SaveBytes(1, 9, 10, 11, 12, 13);
  shortFile.resize(30);
  WriteBytes(places_.dataFile, shortFile);
  SetPadButtons(9, 10, 11, 12, 13);
  CaptureStderr();
  LoadSavedButtons(places_);
  const std::string first = GetCapturedStderr();
  EXPECT_EQ(LinesOf(first), 1) << first;
  EXPECT_NE(first.find(places_.dataFile), std::string::npos) << first;
  EXPECT_EQ(input.padButton[Button::Fire], 5);
  EXPECT_EQ(input.padButton[Button::Pause], 8);

  // Every title entry reads the file again; the same trouble is not told twice.
  CaptureStderr();
  LoadSavedButtons(places_);
  EXPECT_EQ(GetCapturedStderr(), "");

  // Saving completes it to the whole record, keeping the bytes it had, without a word.
  SetPadButtons(9, 10, 11, 12, 13);
  CaptureStderr();
  EXPECT_TRUE(StoreSavedButtons(places_));
  EXPECT_EQ(GetCapturedStderr(), "");
  const Bytes completed = ReadBytes(places_.dataFile);
  ASSERT_EQ(completed.size(), 34u);
  EXPECT_TRUE(std::equal(shortFile.begin(), shortFile.begin() + 14, completed.begin()));
  LoadSavedButtons(places_);
  EXPECT_EQ(input.padButton[Button::Fire], 9);

  // Once mended and damaged again, it is told again.
  WriteBytes(places_.dataFile, SaveBytes(1, 9, 10, 11, 12, 13));
  LoadSavedButtons(places_);
  EXPECT_EQ(input.padButton[Button::Fire], 9);
  WriteBytes(places_.dataFile, shortFile);
  CaptureStderr();
  LoadSavedButtons(places_);
  EXPECT_EQ(LinesOf(GetCapturedStderr()), 1);
}

TEST_F(SavePlacesTest, AnUnreadableFileIsOneMessageAndTheDefaults) {
  WriteBytes(places_.dataFile, SaveBytes(1, 9, 10, 11, 12, 13));
  std::filesystem::permissions(places_.dataFile, std::filesystem::perms::none);
  SetPadButtons(9, 10, 11, 12, 13);
  std::string message;
  AsOrdinaryUser([&] {
    CaptureStderr();
    LoadSavedButtons(places_);
    message = GetCapturedStderr();
  });
  EXPECT_EQ(LinesOf(message), 1) << message;
  EXPECT_NE(message.find("cannot be read"), std::string::npos) << message;
  EXPECT_EQ(input.padButton[Button::Fire], 5);
}

TEST_F(SavePlacesTest, AWritableDataFileIsWrittenInPlace) {
  WriteBytes(places_.dataFile, SaveBytes(0, 0, 0, 0, 0, 0));
  SetPadButtons(20, 19, 18, 17, 16);
  CaptureStderr();
  EXPECT_TRUE(StoreSavedButtons(places_));
  EXPECT_EQ(GetCapturedStderr(), "");
  EXPECT_EQ(GetInt(ReadBytes(places_.dataFile), 14), 20);
  EXPECT_FALSE(std::filesystem::exists(places_.userFile));

  ResetInput();
  LoadSavedButtons(places_);
  EXPECT_EQ(input.padButton[Button::Fire], 20);
  EXPECT_EQ(input.padButton[Button::Pause], 16);
}

TEST_F(SavePlacesTest, AnInstalledReadOnlyFileIsCopiedToThePlayersFolderOnFirstSave) {
  const Bytes shipped = SaveBytes(0, 0, 0, 0, 0, 0);
  WriteBytes(places_.dataFile, shipped);
  SetPadButtons(12, 11, 10, 9, 13);
  bool stored = false;
  std::string message;
  WithoutWriteAccess(places_.dataFile, [&] {
    CaptureStderr();
    stored = StoreSavedButtons(places_);
    message = GetCapturedStderr();
    // The copy is read from now on, ahead of the shipped file.
    ResetInput();
    LoadSavedButtons(places_);
  });
  EXPECT_TRUE(stored);
  EXPECT_EQ(message, "");
  EXPECT_EQ(ReadBytes(places_.dataFile), shipped) << "the shipped file is untouched";
  const Bytes copy = ReadBytes(places_.userFile);
  ASSERT_EQ(copy.size(), shipped.size());
  EXPECT_EQ(GetInt(copy, 4), 1);
  EXPECT_EQ(GetInt(copy, 14), 12);
  EXPECT_EQ(copy[0], shipped[0]) << "the copy keeps the bytes outside the fields";
  EXPECT_FALSE(std::filesystem::exists(places_.userFile + ".new"));
  EXPECT_EQ(input.padButton[Button::Fire], 12);
  EXPECT_EQ(input.padButton[Button::Switch], 9);
}

TEST_F(SavePlacesTest, ACopyThatCannotBeMadeIsOneMessageAndNoFile) {
  WriteBytes(places_.dataFile, SaveBytes(0, 0, 0, 0, 0, 0));
  // The player's folder is taken by a plain file, so the copy's folder cannot be made.
  places_.userFile = PathOf("home/blocked/fulgorama/save_data.dat");
  WriteBytes(PathOf("home/blocked"), Bytes(3, 1));
  bool stored = true;
  std::string message;
  WithoutWriteAccess(places_.dataFile, [&] {
    CaptureStderr();
    stored = StoreSavedButtons(places_);
    message = GetCapturedStderr();
  });
  EXPECT_FALSE(stored);
  EXPECT_EQ(LinesOf(message), 1) << message;
  EXPECT_NE(message.find("last until the game ends"), std::string::npos) << message;
}

TEST_F(SavePlacesTest, TheCopyIsIgnoredWhileTheDataFileIsWritable) {
  // A build's own data folder is writable: a copy left by an installed game must not leak in.
  WriteBytes(places_.dataFile, SaveBytes(1, 9, 10, 11, 12, 13));
  std::filesystem::create_directories(PathOf("home/fulgorama"));
  WriteBytes(places_.userFile, SaveBytes(1, 20, 20, 20, 20, 20));
  EXPECT_EQ(SaveFileToRead(places_), places_.dataFile);
  LoadSavedButtons(places_);
  EXPECT_EQ(input.padButton[Button::Fire], 9);
}

}  // namespace

// Which save file the title reads and the key configuration writes, and what each kind of
// trouble prints: a missing file is silent, everything else is one line on stderr.
#include <algorithm>
#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/new_files.h"
#include "save_file_fixture.h"
#include "support/file_size_limit.h"
#include "support/text_counts.h"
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
  EXPECT_EQ(CountLines(first), 1) << first;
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
  EXPECT_EQ(CountLines(GetCapturedStderr()), 1);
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
  EXPECT_EQ(CountLines(message), 1) << message;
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
  EXPECT_EQ(CountLines(message), 1) << message;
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

// A link in place of the save file is never written through: what it points at may be any file
// of the player's. It is read like the file it names, but a save is refused in one line.
TEST_F(SavePlacesTest, ALinkInPlaceOfTheSaveIsRefusedAndWhatItNamesLeftAlone) {
  const Bytes victim = SaveBytes(1, 9, 10, 11, 12, 13);
  WriteBytes(PathOf("victim.dat"), victim);
  struct Case {
    const char* where;
    bool readOnlyShippedFile;  // then the player's copy is the one written
  };
  for (const Case entry : {Case{"the shipped file", false}, Case{"the player's copy", true}}) {
    SCOPED_TRACE(entry.where);
    std::filesystem::remove(places_.dataFile);
    std::filesystem::remove_all(PathOf("home/fulgorama"));
    std::string link = places_.dataFile;
    if (entry.readOnlyShippedFile) {
      WriteBytes(places_.dataFile, SaveBytes(0, 0, 0, 0, 0, 0));
      std::filesystem::create_directories(PathOf("home/fulgorama"));
      std::filesystem::permissions(PathOf("home/fulgorama"), std::filesystem::perms::all);
      link = places_.userFile;
    }
    std::filesystem::create_symlink(PathOf("victim.dat"), link);
    SetPadButtons(20, 19, 18, 17, 16);
    bool stored = true;
    std::string message;
    auto save = [&] {
      CaptureStderr();
      stored = StoreSavedButtons(places_);
      message = GetCapturedStderr();
    };
    if (entry.readOnlyShippedFile) {
      WithoutWriteAccess(places_.dataFile, save);
    } else {
      save();
    }
    EXPECT_FALSE(stored);
    EXPECT_EQ(CountLines(message), 1) << message;
    EXPECT_NE(message.find(link + " is a symbolic link, left as it is"), std::string::npos) << message;
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(PathOf("victim.dat")), victim);
  }
}

// The new file is made under a name of this process's own; links planted at the names a new file
// could take (to catch a write through one) are passed over, and stay as they were, whether the
// shipped file is replaced or the player's first copy made.
TEST_F(SavePlacesTest, ALinkAtTheNameOfTheNewFileIsPassedOver) {
  const Bytes victim = Bytes(7, 0x55);
  for (const bool copy : {false, true}) {
    SCOPED_TRACE(copy ? "the player's copy" : "the shipped file");
    std::filesystem::remove_all(PathOf("data"));
    std::filesystem::remove_all(PathOf("home/fulgorama"));
    std::filesystem::create_directories(PathOf("data"));
    std::filesystem::create_directories(PathOf("home/fulgorama"));
    std::filesystem::permissions(PathOf("home/fulgorama"), std::filesystem::perms::all);
    WriteBytes(PathOf("victim.dat"), victim);
    WriteBytes(places_.dataFile, SaveBytes(0, 0, 0, 0, 0, 0));
    const std::string written = copy ? places_.userFile : places_.dataFile;
    const std::string planted[] = {written + ".new", TemporaryNameBeside(written, 0)};
    for (const std::string& name : planted) std::filesystem::create_symlink(PathOf("victim.dat"), name);
    std::filesystem::create_symlink(PathOf("nowhere.dat"), TemporaryNameBeside(written, 1));
    SetPadButtons(20, 19, 18, 17, 16);
    bool stored = false;
    std::string message;
    auto save = [&] {
      CaptureStderr();
      stored = StoreSavedButtons(places_);
      message = GetCapturedStderr();
    };
    if (copy) {
      WithoutWriteAccess(places_.dataFile, save);
    } else {
      save();
    }
    EXPECT_TRUE(stored);
    EXPECT_EQ(message, "");
    EXPECT_EQ(GetInt(ReadBytes(written), 14), 20);
    EXPECT_EQ(ReadBytes(PathOf("victim.dat")), victim);
    for (const std::string& name : planted) EXPECT_TRUE(std::filesystem::is_symlink(name)) << name;
    EXPECT_FALSE(std::filesystem::exists(PathOf("nowhere.dat"))) << "a dangling link was followed";
    EXPECT_FALSE(std::filesystem::exists(TemporaryNameBeside(written, 2))) << "the new file is left behind";
  }
}

// The save is a new file that takes the old one's place: every byte of the old one outside the
// fields, its length and its mode stay, and no temporary file is left.
TEST_F(SavePlacesTest, TheSaveReplacesTheFileWholeKeepingItsBytesAndMode) {
  Bytes before = SaveBytes(0, 0, 0, 0, 0, 0);
  before.insert(before.end(), {1, 2, 3, 4, 5, 6});
  WriteBytes(places_.dataFile, before);
  ASSERT_EQ(chmod(places_.dataFile.c_str(), 0640), 0);
  struct stat old {};
  ASSERT_EQ(stat(places_.dataFile.c_str(), &old), 0);
  SetPadButtons(20, 19, 18, 17, 16);
  EXPECT_TRUE(StoreSavedButtons(places_));
  const Bytes after = ReadBytes(places_.dataFile);
  ASSERT_EQ(after.size(), before.size());
  for (size_t at = 0; at < after.size(); ++at) {
    const bool field = (at >= 4 && at < 8) || (at >= 14 && at < 34);
    if (!field) {
      EXPECT_EQ(after[at], before[at]) << "byte " << at;
    }
  }
  EXPECT_EQ(GetInt(after, 4), 1);
  EXPECT_EQ(GetInt(after, 30), 17) << "Switch";
  struct stat now {};
  ASSERT_EQ(stat(places_.dataFile.c_str(), &now), 0);
  EXPECT_NE(now.st_ino, old.st_ino) << "written in place, where a cut write mixes old and new";
  EXPECT_EQ(now.st_mode & 0777, 0640u);
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(PathOf("data"))) files += entry.exists() ? 1 : 0;
  EXPECT_EQ(files, 1) << "a temporary file is left";
}

// The save replaces the file, which takes a new file in its folder: a file the player may write
// in a folder they may not counts as one that cannot be written, and the save goes to their copy.
TEST_F(SavePlacesTest, AWritableFileInAFolderThatIsNotGoesToThePlayersCopy) {
  const Bytes shipped = SaveBytes(0, 0, 0, 0, 0, 0);
  WriteBytes(places_.dataFile, shipped);
  std::filesystem::permissions(places_.dataFile, std::filesystem::perms::all);
  using std::filesystem::perms;
  const perms readAndEnter = perms::owner_read | perms::owner_exec | perms::group_read | perms::group_exec |
                             perms::others_read | perms::others_exec;
  std::filesystem::permissions(PathOf("data"), readAndEnter);
  SetPadButtons(12, 11, 10, 9, 13);
  bool stored = false;
  std::string message;
  AsOrdinaryUser([&] {
    CaptureStderr();
    stored = StoreSavedButtons(places_);
    message = GetCapturedStderr();
    ResetInput();
    LoadSavedButtons(places_);
  });
  std::filesystem::permissions(PathOf("data"), std::filesystem::perms::all);
  EXPECT_TRUE(stored);
  EXPECT_EQ(message, "");
  EXPECT_EQ(ReadBytes(places_.dataFile), shipped) << "the shipped file is untouched";
  EXPECT_EQ(GetInt(ReadBytes(places_.userFile), 14), 12);
  EXPECT_EQ(input.padButton[Button::Fire], 12) << "the copy is read from then on";
}

// A disk that fills during the save leaves the old record exactly as it was, and the temporary
// file is gone.
TEST_F(SavePlacesTest, AFullDiskLeavesTheOldRecordWhole) {
  Bytes before = SaveBytes(1, 9, 10, 11, 12, 13);
  before.resize(600, 0x33);  // longer than the limit below, which leaves room for the message
  WriteBytes(places_.dataFile, before);
  SetPadButtons(20, 19, 18, 17, 16);
  bool stored = true;
  CaptureStderr();
  {
    const FileSizeLimit fullDisk(300);
    stored = StoreSavedButtons(places_);
  }
  const std::string message = GetCapturedStderr();
  EXPECT_FALSE(stored);
  EXPECT_EQ(CountLines(message), 1) << message;
  EXPECT_NE(message.find("could not be written: File too large; the new buttons last until the game ends"),
            std::string::npos)
      << message;
  EXPECT_EQ(ReadBytes(places_.dataFile), before);
  EXPECT_FALSE(std::filesystem::exists(TemporaryNameBeside(places_.dataFile, 0)));
}

// A save file far over its size (sparse: 100 GB that cost nothing), or a pipe, is refused before
// a byte is read: the defaults with one line, no save with another, no copy of it made, and the
// file left as it was. A pipe read would wait for a writer for good.
TEST_F(SavePlacesTest, AHugeSaveFileOrAPipeIsRefusedUnread) {
  struct Case {
    const char* what;
    bool readOnly;  // in an installed game's folder: the save would go to a copy
    std::string readLine;
    std::string writeLine;
  };
  const std::string huge = "is 107374182400 bytes, more than a save file may have (65536 bytes)";
  const Case cases[] = {
      {"huge", false, huge + "; the default buttons are used", huge + ", left as it is; the new buttons"},
      {"huge and read-only", true, huge + "; the default buttons are used",
       "save_data.dat cannot be made: " + places_.dataFile + " " + huge},
      {"pipe", false, "is not a plain file but a pipe; the default buttons are used",
       "save_data.dat cannot be made: " + places_.dataFile + " is not a plain file but a pipe"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    std::filesystem::remove(places_.dataFile);
    std::filesystem::remove_all(PathOf("home/fulgorama"));
    LoadSavedButtons(places_);  // no file: the last trouble is forgotten, and told again below
    if (std::string(entry.what) == "pipe") {
      ASSERT_EQ(mkfifo(places_.dataFile.c_str(), 0666), 0);
    } else {
      WriteBytes(places_.dataFile, SaveBytes(1, 9, 10, 11, 12, 13));
      ASSERT_EQ(truncate(places_.dataFile.c_str(), 100LL * 1024 * 1024 * 1024), 0);
    }
    SetPadButtons(20, 19, 18, 17, 16);
    std::string read;
    std::string written;
    bool stored = true;
    auto run = [&] {
      CaptureStderr();
      LoadSavedButtons(places_);
      read = GetCapturedStderr();
      CaptureStderr();
      stored = StoreSavedButtons(places_);
      written = GetCapturedStderr();
    };
    if (entry.readOnly) {
      WithoutWriteAccess(places_.dataFile, run);
    } else {
      run();
    }
    EXPECT_EQ(CountLines(read), 1) << read;
    EXPECT_NE(read.find(entry.readLine), std::string::npos) << read;
    EXPECT_EQ(input.padButton[Button::Fire], 5);
    EXPECT_FALSE(stored);
    EXPECT_EQ(CountLines(written), 1) << written;
    EXPECT_NE(written.find(entry.writeLine), std::string::npos) << written;
    EXPECT_FALSE(std::filesystem::exists(places_.userFile)) << "a copy was made";
    if (std::string(entry.what) != "pipe") {
      EXPECT_EQ(std::filesystem::file_size(places_.dataFile), 100ULL * 1024 * 1024 * 1024);
      EXPECT_EQ(GetInt(ReadFirstBytes(places_.dataFile, 34), 14), 9);
    }
  }
}

}  // namespace

// Data files from folders and from encrypted archives beside them, in a temporary current folder.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/platform_internal.h"
#include "support/temp_folder.h"
#include "support/text_counts.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = "qwertyuiopasdfghjkl";
constexpr const char* kOtherKey = "zxcvbnmlkjhgfdsapoi";

std::vector<unsigned char> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

// 20000 bytes that do not compress away, different for each fill character.
std::string Picture(char fill) {
  std::string bytes = "BM";
  unsigned int state = static_cast<unsigned char>(fill);
  for (int i = 0; i < 20000; ++i) {
    state = state * 1103515245u + 12345u;
    bytes += static_cast<char>(state >> 23);
  }
  return bytes;
}

// Writes a zip archive; entries are AES-256 encrypted under `key` unless it is empty.
void WriteArchive(const fs::path& path, const std::map<std::string, std::string>& entries, const std::string& key) {
  int error = 0;
  zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(zip, nullptr);
  for (const auto& [name, contents] : entries) {
    // libzip reads the buffer at zip_close, so it must live that long: copy it into the source.
    void* copy = std::malloc(contents.size());
    std::copy(contents.begin(), contents.end(), static_cast<char*>(copy));
    // The last argument tells libzip to free the malloc'ed copy itself once it has written the
    // entry, so the test never frees it.
    zip_source_t* source = zip_source_buffer(zip, copy, contents.size(), 1);
    const zip_int64_t index = zip_file_add(zip, name.c_str(), source, 0);
    ASSERT_GE(index, 0);
    if (!key.empty()) {
      ASSERT_EQ(zip_file_set_encryption(zip, static_cast<zip_uint64_t>(index), ZIP_EM_AES_256, key.c_str()), 0);
    }
  }
  // Nothing reaches the disk before this call: the entries are compressed, encrypted and written
  // here.
  ASSERT_EQ(zip_close(zip), 0);
}

void WriteFile(const fs::path& path, const std::string& contents) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  // The temporary stream is flushed and closed at the end of this statement, so a read right after
  // sees the whole contents.
  std::ofstream(path, std::ios::binary) << contents;
}

std::string ReadFile(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  // An unreadable or missing file yields an empty string.
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saves the key from the outer environment so TearDown can restore it, then removes it so no
    // test reads archives under a key it did not choose.
    if (const char* key = std::getenv("FULGORAMA_ARCHIVE_KEY")) savedKey_ = key;
    unsetenv("FULGORAMA_ARCHIVE_KEY");
    // The settings the game makes at start-up.
    SetUseArchives(1);
    SetArchiveExtension("dat");
    SetArchiveKey("");
  }

  void TearDown() override {
    // Closes whatever the reads opened, so the next test opens its archives anew and its messages
    // are not swallowed by what this test already reported.
    CloseArchives();
    if (savedKey_.empty()) {
      unsetenv("FULGORAMA_ARCHIVE_KEY");
    } else {
      setenv("FULGORAMA_ARCHIVE_KEY", savedKey_.c_str(), 1);
    }
  }

  static void UseKey(const char* key) { setenv("FULGORAMA_ARCHIVE_KEY", key, 1); }

  // Any entry of the test archives is far below the largest kind's limit, the music's.
  static bool Read(const std::string& path, std::vector<unsigned char>& bytes) {
    return ReadDataFile(path, kMusicFile, bytes);
  }

  void WriteStandardArchive(const std::string& key) {
    // One entry lies in a subfolder, so a path with a slash inside the archive is covered as well.
    WriteArchive("Data01.dat",
                 {{"SKWD_Bullet.bmp", Picture('b')}, {"Title.bmp", Picture('t')}, {"sub/Face.bmp", Picture('f')}},
                 key);
  }

  // Declared before workingFolder_, so the folder exists when it becomes the current folder and is
  // removed only after the old current folder is back; every relative path in the tests lands
  // here.
  TemporaryFolder folder_{"archive"};
  WorkingFolder workingFolder_{folder_.Path()};
  std::string savedKey_;
};

TEST_F(ArchiveTest, TheRightKeyReadsEveryEntryExactly) {
  WriteStandardArchive(kKey);
  UseKey(kKey);
  std::vector<unsigned char> bytes;
  // Captured stderr must stay empty: neither good reads nor the two misses below may print
  // anything.
  testing::internal::CaptureStderr();
  // "Data01/" selects the archive Data01.dat beside it, and the rest of the path names the entry
  // inside it.
  ASSERT_TRUE(Read("Data01/SKWD_Bullet.bmp", bytes));
  EXPECT_EQ(bytes, Bytes(Picture('b')));
  ASSERT_TRUE(Read("Data01/sub/Face.bmp", bytes));
  EXPECT_EQ(bytes, Bytes(Picture('f')));
  EXPECT_FALSE(Read("Data01/Missing.bmp", bytes)) << "a missing entry is simply missing";
  EXPECT_FALSE(Read("Data02/Exp01.wav", bytes)) << "no folder and no archive";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ArchiveTest, TheEnvironmentKeyOverridesTheGamesKey) {
  WriteStandardArchive(kKey);
  UseKey(kKey);
  // Set after the environment key, and still the environment wins: the archive was encrypted under
  // kKey, not kOtherKey.
  SetArchiveKey(kOtherKey);
  std::vector<unsigned char> bytes;
  EXPECT_TRUE(Read("Data01/Title.bmp", bytes));
}

TEST_F(ArchiveTest, UnencryptedEntriesReadWhateverTheKey) {
  // An archive written without a key has plain entries, which the read accepts whatever key the
  // environment holds.
  WriteArchive("Data02.dat", {{"Exp01.wav", "RIFF sound"}}, "");
  UseKey(kKey);
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(Read("Data02/Exp01.wav", bytes));
  EXPECT_EQ(bytes, Bytes("RIFF sound"));
}

// A wrong or missing key: nothing reads, and the player hears of it once per archive, by name,
// without the key.
TEST_F(ArchiveTest, AWrongOrMissingKeyFailsWithOneMessagePerArchive) {
  struct Case {
    const char* name;
    const char* environmentKey;
  };
  for (const Case& keyCase : {Case{"wrong key", kOtherKey}, Case{"no key", nullptr}}) {
    SCOPED_TRACE(keyCase.name);
    // Each case opens the archives anew, so its own messages are counted rather than being skipped
    // as already said.
    CloseArchives();
    WriteStandardArchive(kKey);
    WriteArchive("Data03.dat", {{"music.wav", Picture('m')}}, kKey);
    if (keyCase.environmentKey != nullptr) {
      UseKey(keyCase.environmentKey);
    } else {
      unsetenv("FULGORAMA_ARCHIVE_KEY");
    }
    // Filled in advance, so the check below shows that none of the five failed reads touched it.
    std::vector<unsigned char> bytes{1, 2, 3};
    testing::internal::CaptureStderr();
    // Five reads, three entries and one repeat from Data01 and one from Data03, yet only two lines
    // are expected: one per archive.
    EXPECT_FALSE(Read("Data01/SKWD_Bullet.bmp", bytes));
    EXPECT_FALSE(Read("Data01/Title.bmp", bytes));
    EXPECT_FALSE(Read("Data01/sub/Face.bmp", bytes));
    EXPECT_FALSE(Read("Data01/SKWD_Bullet.bmp", bytes));
    EXPECT_FALSE(Read("Data03/music.wav", bytes));
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bytes, (std::vector<unsigned char>{1, 2, 3})) << "a failed read leaves the buffer alone";
    EXPECT_EQ(CountLines(messages), 2) << messages;
    EXPECT_NE(messages.find("Data01.dat"), std::string::npos) << messages;
    EXPECT_NE(messages.find("Data03.dat"), std::string::npos) << messages;
    EXPECT_EQ(messages.find(kKey), std::string::npos) << messages;
    EXPECT_EQ(messages.find(kOtherKey), std::string::npos) << messages;
    EXPECT_TRUE(DataArchiveProblemReported("Data01/Title.bmp"));
    // No Data02 archive exists here, so a path below it is a plain missing file, not an archive
    // problem.
    EXPECT_FALSE(DataArchiveProblemReported("Data02/Exp01.wav"));
  }
}

TEST_F(ArchiveTest, AFolderReplacesTheArchiveOfTheSameName) {
  WriteStandardArchive(kOtherKey);  // were it opened, the wrong key would show on stderr
  WriteFile("Data01/Title.bmp", "from the folder");
  UseKey(kKey);
  std::vector<unsigned char> bytes;
  testing::internal::CaptureStderr();
  ASSERT_TRUE(Read("Data01/Title.bmp", bytes));
  EXPECT_EQ(bytes, Bytes("from the folder"));
  // Once the folder exists the archive is never consulted, so an entry only the archive holds is
  // missing.
  EXPECT_FALSE(Read("Data01/SKWD_Bullet.bmp", bytes)) << "the folder replaces the archive as a whole";
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_FALSE(DataArchiveProblemReported("Data01/SKWD_Bullet.bmp")) << "a plain missing file";
}

TEST_F(ArchiveTest, DamagedArchivesFailWithOneMessageNamingThem) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path& archive);
    const char* says = "";  // a part of the message, when it matters which check spoke
  };
  const Case cases[] = {
      {"not a zip at all", [](const fs::path& archive) { WriteFile(archive, "this is not an archive"); }},
      {"cut short",
       [](const fs::path& archive) { fs::resize_file(archive, fs::file_size(archive) / 2); }},
      {"entry data changed",
       [](const fs::path& archive) {
         // Flip bytes in the middle of the first entry's encrypted data.
         std::fstream file(archive, std::ios::in | std::ios::out | std::ios::binary);
         // Offsets 5000 to 5009 fall well inside the first entry, whose roughly 20000 bytes of
         // data follow a short header; XOR with a nonzero mask changes each of the ten bytes.
         for (std::streamoff offset = 5000; offset < 5010; ++offset) {
           file.seekg(offset);
           const char byte = static_cast<char>(file.get() ^ 0x5A);
           file.seekp(offset);
           file.put(byte);
         }
       }},
      {"empty file", [](const fs::path& archive) { fs::resize_file(archive, 0); }},
      {"entries stored by a method libzip cannot decode",
       [](const fs::path& archive) {
         // Method 97 in every local and central header: libzip leaks if asked to open such an entry.
         std::string bytes = ReadFile(archive);
         // The compression method is a two-byte little-endian field at offset 8 of a local header
         // and offset 10 of a central header; writing 97 then 0 sets it in both.
         for (const auto& [signature, methodOffset] : {std::pair{std::string("PK\x03\x04"), 8},
                                                        std::pair{std::string("PK\x01\x02"), 10}}) {
           // The next search starts past the signature just found, so each header is changed once.
           for (std::size_t at = bytes.find(signature); at != std::string::npos; at = bytes.find(signature, at + 4)) {
             bytes[at + methodOffset] = 97;
             bytes[at + methodOffset + 1] = 0;
           }
         }
         WriteFile(archive, bytes);
       },
       "an entry is stored in a way this game cannot read"},
  };
  UseKey(kKey);
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.name);
    CloseArchives();
    WriteArchive("Data01.dat", {{"A.bmp", Picture('a')}, {"B.bmp", Picture('b')}}, kKey);
    damaged.damage("Data01.dat");
    std::vector<unsigned char> bytes;
    testing::internal::CaptureStderr();
    // Reading the same entry twice must still give a single line: the second read fails without
    // speaking.
    const bool readA = Read("Data01/A.bmp", bytes);
    const bool readAAgain = Read("Data01/A.bmp", bytes);
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(readA);
    EXPECT_FALSE(readAAgain);
    EXPECT_EQ(CountLines(messages), 1) << messages;
    EXPECT_NE(messages.find("Data01.dat"), std::string::npos) << messages;
    // For cases with the default empty `says`, find returns 0, so this check only bites for the
    // last case.
    EXPECT_NE(messages.find(damaged.says), std::string::npos) << messages;
    // B.bmp was never asked for, yet it counts as an archive problem: the damage is recorded for
    // the archive as a whole.
    EXPECT_TRUE(DataArchiveProblemReported("Data01/B.bmp"));
  }
}

// Archives that cannot be read at all: their files are missing, and the player hears why once per
// archive, by name and without the key, however many files the loaders ask for. A folder beside
// them still reads without a word, and once the archives are good again they read.
TEST_F(ArchiveTest, UnreadableArchivesAreMissingWithOneMessageEach) {
  struct Case {
    const char* name;
    void (*spoil)();
    const char* says;  // a part of every message
  };
  const Case cases[] = {
      {"not archives at all",
       [] {
         WriteFile("Data01.dat", "this is not an archive");
         WriteFile("Data03.dat", "nor is this");
       },
       "cannot open the data archive"},
      {"archives under another key",
       [] {
         WriteArchive("Data01.dat", {{"SKWD_Bullet.bmp", Picture('b')}, {"Title.bmp", Picture('t')}}, kOtherKey);
         WriteArchive("Data03.dat", {{"music.wav", Picture('m')}}, kOtherKey);
       },
       "does not fit"},
  };
  UseKey(kKey);
  // Written once before the loop: the folder Data02 stays readable in every case.
  WriteFile("Data02/Exp01.wav", "RIFF from the folder");
  for (const Case& unreadable : cases) {
    SCOPED_TRACE(unreadable.name);
    CloseArchives();
    unreadable.spoil();
    std::vector<unsigned char> bytes;
    testing::internal::CaptureStderr();
    const bool readFromFolder = Read("Data02/Exp01.wav", bytes);
    // Stderr for the folder read is captured apart, to show that reading from a folder prints
    // nothing even while other archives are spoiled.
    const std::string saidForFolder = testing::internal::GetCapturedStderr();
    testing::internal::CaptureStderr();
    bool readAny = false;
    // Title.bmp is asked for twice and two archives are involved, so two lines are expected
    // however many reads fail.
    for (const char* path : {"Data01/SKWD_Bullet.bmp", "Data01/Title.bmp", "Data03/music.wav", "Data01/Title.bmp"}) {
      const bool read = Read(path, bytes);
      // The loaders' report is called after each failure, and still no line is added beyond the
      // archive's own message.
      if (!read) ReportUnreadableDataFile(path);  // as every loader does
      readAny = readAny || read;
    }
    const std::string messages = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(DataArchiveProblemReported("Data01/Title.bmp")) << "loaders add no message of their own";
    EXPECT_TRUE(DataArchiveProblemReported("Data03/music.wav"));
    EXPECT_FALSE(DataArchiveProblemReported("Data02/Exp01.wav"));

    EXPECT_TRUE(readFromFolder);
    EXPECT_EQ(saidForFolder, "") << "a folder never opens its archive";
    EXPECT_FALSE(readAny);
    EXPECT_EQ(CountLines(messages), 2) << messages;
    // The first line belongs to Data01.dat because it is the first archive read; Data03.dat
    // follows on the next line.
    EXPECT_EQ(messages.rfind("fulgorama: Data01.dat: ", 0), 0u) << messages;
    EXPECT_NE(messages.find("\nfulgorama: Data03.dat: "), std::string::npos) << messages;
    // Each line carries the reason and the words "will be missing" exactly once.
    EXPECT_EQ(CountLines(messages), CountOccurrences(messages, unreadable.says)) << messages;
    EXPECT_EQ(CountLines(messages), CountOccurrences(messages, "will be missing")) << messages;
    EXPECT_EQ(messages.find(kKey), std::string::npos) << messages;
    EXPECT_EQ(messages.find(kOtherKey), std::string::npos) << messages;
  }
  // Good archives in their place read again.
  CloseArchives();
  // After CloseArchives a good archive reads again: an earlier failure is not remembered past the
  // close.
  WriteArchive("Data03.dat", {{"music.wav", Picture('m')}}, kKey);
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(Read("Data03/music.wav", bytes));
  EXPECT_EQ(bytes, Bytes(Picture('m')));
}

// Only clean relative paths below Data01..03 reach an archive; nothing climbs out of a data folder.
TEST_F(ArchiveTest, PathTricksNeverReachTheArchiveOrOutsideFiles) {
  // Entry names that climb out, are absolute or hold a dot segment sit beside a plain one, to show
  // those names are never reached from a game path.
  WriteArchive("Data01.dat",
               {{"../outside.bmp", "escaped"}, {"A.bmp", "a"}, {"/abs.bmp", "absolute"}, {"./dot.bmp", "dot"}},
               kKey);
  WriteFile("outside.bmp", "outside the data folder");
  UseKey(kKey);
  std::vector<unsigned char> bytes;
  ASSERT_TRUE(Read("Data01/A.bmp", bytes)) << "the archive itself is fine";
  // Every path is refused: parent steps, empty and dot segments, a bare or trailing-slash folder,
  // a leading dot, a backslash, another case, Data04, and an absolute path.
  for (const char* path : {"Data01/../outside.bmp", "Data01//abs.bmp", "Data01/./dot.bmp", "Data01/", "Data01",
                           "./Data01/A.bmp", "Data01\\A.bmp", "data01/A.bmp", "Data04/A.bmp", "/Data01/A.bmp"}) {
    EXPECT_FALSE(Read(path, bytes)) << path;
  }
  // With the folder present the read takes the folder branch, which must refuse the parent step
  // too.
  fs::create_directories("Data02");
  EXPECT_FALSE(Read("Data02/../outside.bmp", bytes)) << "not through a folder either";
}

TEST_F(ArchiveTest, OtherFilesComeFromTheDiskNeverFromArchives) {
  // Map is not one of Data01 to Data03, so its archive is ignored and only the file on disk reads.
  WriteArchive("Map.dat", {{"MapData_002.dat", "packed map"}}, "");
  std::vector<unsigned char> bytes;
  EXPECT_FALSE(Read("Map/MapData_002.dat", bytes));
  WriteFile("Map/MapData_002.dat", "map on disk");
  ASSERT_TRUE(Read("Map/MapData_002.dat", bytes));
  EXPECT_EQ(bytes, Bytes("map on disk"));
}

TEST_F(ArchiveTest, SettingsChooseWhetherAndWhichArchivesAreUsed) {
  WriteArchive("Data02.dat", {{"Hit01.wav", "dat"}}, "");
  WriteArchive("Data02.pak", {{"Hit01.wav", "pak"}}, "");
  std::vector<unsigned char> bytes;
  // Two archives of the same name differ only by extension; the one matching the set extension is
  // used.
  ASSERT_TRUE(Read("Data02/Hit01.wav", bytes));
  EXPECT_EQ(bytes, Bytes("dat"));

  SetArchiveExtension("pak");
  ASSERT_TRUE(Read("Data02/Hit01.wav", bytes));
  EXPECT_EQ(bytes, Bytes("pak"));

  SetUseArchives(0);
  // With archives off and no Data02 folder, nothing is left to read.
  EXPECT_FALSE(Read("Data02/Hit01.wav", bytes));
}

}  // namespace

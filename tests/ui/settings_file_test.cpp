// The settings file on disk: where a run looks for it, what it does with a file that is missing,
// empty, damaged, unreadable or a folder, or holds lines it cannot use, and when it writes one.
#include "ui/settings_file.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "platform/platform.h"
#include "support/environment_override.h"
#include "support/temp_folder.h"
#include "support/text_counts.h"
#include "ui/settings.h"

namespace {

constexpr uid_t kNobody = 65534;

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

class SettingsFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Readable by the ordinary user the unreadable case runs as.
    std::filesystem::permissions(folder_.Path(), std::filesystem::perms::owner_all |
                                                     std::filesystem::perms::group_read |
                                                     std::filesystem::perms::group_exec |
                                                     std::filesystem::perms::others_read |
                                                     std::filesystem::perms::others_exec);
    settings = DefaultSettings();
  }
  void TearDown() override {
    LoadSettingsFile("", true);
    settings = DefaultSettings();
  }

  // Loads as the game does at start-up; returns what it said on stderr.
  std::string Load(const std::string& path, bool headless, bool asOrdinaryUser = false) {
    const bool root = geteuid() == 0;
    if (asOrdinaryUser && root) { EXPECT_EQ(seteuid(kNobody), 0); }
    ::testing::internal::CaptureStderr();
    LoadSettingsFile(path, headless);
    const std::string said = ::testing::internal::GetCapturedStderr();
    if (asOrdinaryUser && root) { EXPECT_EQ(seteuid(0), 0); }
    return said;
  }

  std::string Save(bool* saved = nullptr) {
    ::testing::internal::CaptureStderr();
    const bool result = SaveSettingsFile();
    if (saved != nullptr) *saved = result;
    return ::testing::internal::GetCapturedStderr();
  }

  TemporaryFolder folder_{"settings_file"};
  std::filesystem::path path_ = folder_.Path() / "settings.ini";
};

// Each case: what lies at the file's place, the settings it gives, whether the game says one line
// about it, and whether a later save may write the file.
TEST_F(SettingsFileTest, EachKindOfFileGivesItsSettingsAndAtMostOneLine) {
  struct Case {
    const char* what;
    std::function<void(const std::filesystem::path&)> make;
    bool asOrdinaryUser;
    std::function<void(Settings&)> expected;  // from the defaults
    const char* told;                         // nullptr: nothing said
    bool mayWrite;
  };
  const auto write = [](std::string text) {
    return [text](const std::filesystem::path& path) { std::ofstream(path, std::ios::binary) << text; };
  };
  const Case cases[] = {
      {"missing", [](const std::filesystem::path&) {}, false, [](Settings&) {}, nullptr, true},
      {"empty", write(""), false, [](Settings&) {}, nullptr, true},
      {"good", write("# mine\nmusic_volume = 3\nkey_fire = J\n"), false,
       [](Settings& s) {
         s.musicVolume = 3;
         s.keys.label[BoundAction::Fire] = KeyLabelFromName("J");
       },
       nullptr, true},
      {"damaged: binary", write(std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)), false, [](Settings&) {},
       "is not a text file", false},
      {"damaged: far too long", write(std::string(100 * 1024, '#')), false, [](Settings&) {}, "too long", false},
      {"unreadable",
       [](const std::filesystem::path& path) {
         std::ofstream(path) << "music_volume = 3\n";
         std::filesystem::permissions(path, std::filesystem::perms::none);
       },
       true, [](Settings&) {}, "cannot be read", false},
      {"a folder in its place", [](const std::filesystem::path& path) { std::filesystem::create_directory(path); },
       false, [](Settings&) {}, "is not a plain file", false},
      {"unknown settings", write("colour = red\nmusic_volume = 3\ntheme = dark\n"), false,
       [](Settings& s) { s.musicVolume = 3; }, "line 1: unknown setting \"colour\"; that line is ignored, and 1 more",
       true},
      {"values out of range", write("music_volume = 42\nsound_volume = 2\nwindow_scale = 9\n"), false,
       [](Settings& s) { s.soundVolume = 2; }, "line 1: music_volume", true},
      {"a key bound twice", write("key_fire = X\nkey_lock = X\n"), false,
       [](Settings& s) {
         s.keys.label[BoundAction::Fire] = KeyLabelFromName("X");
         s.keys.label[BoundAction::Lock] = KeyLabelFromName("Z");
       },
       "line 2: key_lock", true},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    std::filesystem::remove_all(path_);
    entry.make(path_);
    if (entry.asOrdinaryUser && geteuid() != 0 && access(path_.c_str(), R_OK) == 0) {
      GTEST_SKIP() << "an unreadable file cannot be made here";
    }
    const std::string said = Load(path_, false, entry.asOrdinaryUser);
    Settings expected = DefaultSettings();
    entry.expected(expected);
    EXPECT_EQ(settings, expected);
    if (entry.told == nullptr) {
      EXPECT_EQ(said, "");
    } else {
      EXPECT_EQ(CountLines(said), 1) << said;
      EXPECT_NE(said.find(path_.string()), std::string::npos) << said;
      EXPECT_NE(said.find(entry.told), std::string::npos) << said;
      if (!entry.mayWrite) { EXPECT_NE(said.find("changes last until the game ends"), std::string::npos) << said; }
    }

    // A change, then the save the options screen makes when it closes.
    const bool wasFile = std::filesystem::is_regular_file(path_);
    const std::string before = wasFile ? Read(path_) : std::string();
    settings.soundVolume = 7;
    bool saved = false;
    EXPECT_EQ(Save(&saved), "") << "a file not written over was told about once, at start-up";
    EXPECT_EQ(saved, entry.mayWrite);
    if (entry.mayWrite) {
      EXPECT_NE(Read(path_).find("sound_volume = 7\n"), std::string::npos);
    } else if (wasFile) {
      EXPECT_EQ(Read(path_), before) << "a file the game could not read is never written over";
    } else {
      EXPECT_TRUE(std::filesystem::is_directory(path_));
    }
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all);
  }
}

TEST_F(SettingsFileTest, ASavedFileIsReadBackAtTheNextStart) {
  Load(path_, true);
  settings.musicVolume = 3;
  settings.fullscreen = 1;
  settings.fillScaling = 1;
  BindKey(settings.keys, BoundAction::Fire, KeyLabelFromName("J"));
  const Settings chosen = settings;
  bool saved = false;
  EXPECT_EQ(Save(&saved), "");
  EXPECT_TRUE(saved);

  settings = DefaultSettings();
  EXPECT_EQ(Load(path_, true), "");
  EXPECT_EQ(settings, chosen);
  // Unchanged settings are not written again.
  std::filesystem::remove(path_);
  EXPECT_EQ(Save(&saved), "");
  EXPECT_TRUE(saved);
  EXPECT_FALSE(std::filesystem::exists(path_));
}

TEST_F(SettingsFileTest, AHeadlessRunKeepsNoSettingsUnlessNamedAndAWindowedOneUsesThePlayersFolder) {
  const EnvironmentOverride configHome("XDG_CONFIG_HOME", (folder_.Path() / "config").string());
  const std::filesystem::path playersFile = folder_.Path() / "config" / "fulgorama" / "settings.ini";
  EXPECT_EQ(DefaultSettingsPath(), playersFile.string());
  std::filesystem::create_directories(playersFile.parent_path());
  std::ofstream(playersFile) << "music_volume = 2\n";

  Load("", true);
  EXPECT_EQ(SettingsFilePath(), "");
  EXPECT_FALSE(SettingsFileWanted());
  EXPECT_EQ(settings.musicVolume, 10) << "a headless run reads no settings file";
  settings.musicVolume = 4;
  EXPECT_EQ(Save(), "");
  EXPECT_EQ(Read(playersFile), "music_volume = 2\n") << "and writes none";

  Load("", false);
  EXPECT_EQ(SettingsFilePath(), playersFile.string());
  EXPECT_TRUE(SettingsFileWanted());
  EXPECT_EQ(settings.musicVolume, 2);

  Load(path_, true);
  EXPECT_EQ(SettingsFilePath(), path_.string());
  EXPECT_TRUE(SettingsFileWanted());
}

TEST_F(SettingsFileTest, WithoutAFolderForThePlayerTheSettingsLastUntilTheGameEndsAndThatIsSaidOnce) {
  const EnvironmentOverride configHome("XDG_CONFIG_HOME", "relative/config");
  const EnvironmentOverride home("HOME", "");
  EXPECT_EQ(Load("", false), "");
  EXPECT_EQ(SettingsFilePath(), "");
  settings.musicVolume = 1;
  bool saved = true;
  const std::string said = Save(&saved);
  EXPECT_FALSE(saved);
  EXPECT_EQ(CountLines(said), 1) << said;
  EXPECT_NE(said.find("XDG_CONFIG_HOME"), std::string::npos) << said;
  settings.musicVolume = 2;
  EXPECT_EQ(Save(), "") << "said once";
}

TEST_F(SettingsFileTest, AFailedWriteIsOneLineAndTheSettingsStay) {
  const std::filesystem::path lockedFolder = folder_.Path() / "locked";
  std::filesystem::create_directory(lockedFolder);
  using std::filesystem::perms;
  std::filesystem::permissions(lockedFolder, perms::owner_read | perms::owner_exec | perms::group_read |
                                                 perms::group_exec | perms::others_read | perms::others_exec);
  const bool root = geteuid() == 0;
  if (root) { ASSERT_EQ(seteuid(kNobody), 0); }
  if (faccessat(AT_FDCWD, lockedFolder.c_str(), W_OK, AT_EACCESS) == 0) {
    if (root) { ASSERT_EQ(seteuid(0), 0); }
    GTEST_SKIP() << "a folder that cannot be written cannot be made here";
  }
  const std::string loaded = Load((lockedFolder / "settings.ini").string(), true);
  settings.musicVolume = 6;
  bool saved = true;
  const std::string said = Save(&saved);
  if (root) { ASSERT_EQ(seteuid(0), 0); }
  EXPECT_EQ(loaded, "") << "a missing file is no problem";
  EXPECT_FALSE(saved);
  EXPECT_EQ(CountLines(said), 1) << said;
  EXPECT_NE(said.find("cannot save the settings"), std::string::npos) << said;
  EXPECT_NE(said.find("until the game ends"), std::string::npos) << said;
  EXPECT_EQ(settings.musicVolume, 6);
  EXPECT_TRUE(std::filesystem::is_empty(lockedFolder));
}

TEST_F(SettingsFileTest, APathThroughAFileCannotBeReadAndIsNeverWritten) {
  std::ofstream(folder_.Path() / "not_a_folder") << "x";
  const std::filesystem::path path = folder_.Path() / "not_a_folder" / "settings.ini";
  const std::string said = Load(path, true);
  EXPECT_EQ(CountLines(said), 1) << said;
  EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
  settings.musicVolume = 6;
  bool saved = true;
  EXPECT_EQ(Save(&saved), "");
  EXPECT_FALSE(saved);
  EXPECT_EQ(Read(folder_.Path() / "not_a_folder"), "x");
}

}  // namespace

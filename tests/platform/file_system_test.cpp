// The plain-file helpers: the player's folder from the environment, whole files, and folders.
#include "platform/file_system.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace {

// Sets an environment variable for one scope (nullopt: unset), then puts the old value back.
class ScopedVariable {
 public:
  ScopedVariable(const char* name, std::optional<std::string> value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Apply(value);
  }
  ~ScopedVariable() { Apply(old_); }
  ScopedVariable(const ScopedVariable&) = delete;
  ScopedVariable& operator=(const ScopedVariable&) = delete;

 private:
  void Apply(const std::optional<std::string>& value) {
    if (value) {
      setenv(name_, value->c_str(), 1);
    } else {
      unsetenv(name_);
    }
  }
  const char* name_;
  std::optional<std::string> old_;
};

// One rule for the save copy, the screenshots and the pad mappings: a variable counts only when
// it names an absolute folder; otherwise it is as if unset.
TEST(FileSystemTest, ThePlayersFolderTakesOnlyAbsoluteXdgDataHomeOrHome) {
  struct Case {
    std::optional<std::string> dataHome;
    std::optional<std::string> home;
    std::string folder;
  };
  const Case cases[] = {
      {"/srv/data", "/home/player", "/srv/data/fulgorama"},
      {std::nullopt, "/home/player", "/home/player/.local/share/fulgorama"},
      {"relative/data", "/home/player", "/home/player/.local/share/fulgorama"},
      {"", "/home/player", "/home/player/.local/share/fulgorama"},
      {"/srv/data", "relative/home", "/srv/data/fulgorama"},
      {std::nullopt, "relative/home", ""},
      {std::nullopt, "", ""},
      {"", std::nullopt, ""},
      {"relative/data", "relative/home", ""},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE("XDG_DATA_HOME=" + entry.dataHome.value_or("(unset)") + " HOME=" + entry.home.value_or("(unset)"));
    ScopedVariable dataHome("XDG_DATA_HOME", entry.dataHome);
    ScopedVariable home("HOME", entry.home);
    EXPECT_EQ(UserDataFolder(), entry.folder);
  }
}

class FileSystemFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("fulgorama_file_system_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
               "_" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  std::filesystem::path folder_;
};

TEST_F(FileSystemFolderTest, AWholeFileIsReadAndAFolderOrAMissingFileIsNot) {
  const std::string path = (folder_ / "bytes.bin").string();
  std::vector<unsigned char> written(20000);
  for (size_t index = 0; index < written.size(); ++index) written[index] = static_cast<unsigned char>(index * 7);
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(written.data()),
                                              static_cast<std::streamsize>(written.size()));
  std::vector<unsigned char> bytes = {1, 2, 3};
  ASSERT_TRUE(ReadWholeFile(path, kSoundEffectFile, bytes));
  EXPECT_EQ(bytes, written);

  std::vector<unsigned char> untouched = {9};
  EXPECT_FALSE(ReadWholeFile(folder_.string(), kSoundEffectFile, untouched));
  EXPECT_FALSE(ReadWholeFile((folder_ / "missing").string(), kSoundEffectFile, untouched));
  EXPECT_EQ(untouched, std::vector<unsigned char>{9});
}

// What is not a plain file, or more than its kind may have, is refused before a byte is read or
// allocated: a pipe never blocks the reader, a sparse file of 100 GB costs nothing.
TEST_F(FileSystemFolderTest, WhatIsNoPlainFileOrTooLargeIsRefusedUnreadWithItsReason) {
  constexpr FileKind kTiny = {"a tiny file", 100};
  const std::string pipe = (folder_ / "pipe").string();
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  const std::string sparse = (folder_ / "sparse").string();
  std::ofstream(sparse).close();
  ASSERT_EQ(truncate(sparse.c_str(), 100LL * 1024 * 1024 * 1024), 0);
  const std::string atLimit = (folder_ / "at_limit").string();
  std::ofstream(atLimit) << std::string(100, 'x');
  const std::string overLimit = (folder_ / "over_limit").string();
  std::ofstream(overLimit) << std::string(101, 'x');
  const std::string link = (folder_ / "link").string();
  std::filesystem::create_symlink(atLimit, link);

  struct Case {
    std::string path;
    FileKind kind;
    bool read;
    int error;
    std::string refusal;
  };
  const Case cases[] = {
      {atLimit, kTiny, true, 0, ""},
      {link, kTiny, true, 0, ""},  // a link to a plain file reads as the file
      {overLimit, kTiny, false, EFBIG, "is 101 bytes, more than a tiny file may have (100 bytes)"},
      {pipe, kMusicFile, false, ENODEV, "is not a plain file but a pipe"},
      {"/dev/zero", kMusicFile, false, ENODEV, "is not a plain file but a device"},
      {folder_.string(), kMusicFile, false, EISDIR, "is not a plain file but a folder"},
      {sparse, kMusicFile, false, EFBIG, "is 107374182400 bytes, more than a music track may have (134217728 bytes)"},
      {sparse, kPadMappingFile, false, EFBIG,
       "is 107374182400 bytes, more than a pad mapping file may have (16777216 bytes)"},
      {(folder_ / "missing").string(), kTiny, false, ENOENT, ""},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.path);
    std::vector<unsigned char> bytes = {9};
    std::string refusal = "left over";
    const bool read = ReadWholeFile(entry.path, entry.kind, bytes, &refusal);
    const int error = errno;
    EXPECT_EQ(read, entry.read);
    if (!entry.read) {
      EXPECT_EQ(error, entry.error) << std::strerror(error);
    }
    EXPECT_EQ(refusal, entry.refusal);
    EXPECT_EQ(bytes.size(), entry.read ? 100u : 1u);

    std::vector<unsigned char> start;
    std::uint64_t size = 0;
    EXPECT_EQ(ReadFileStart(entry.path, entry.kind, 10, start, size, &refusal), entry.read);
    EXPECT_EQ(refusal, entry.refusal);
    if (entry.read) {
      EXPECT_EQ(start.size(), 10u);
      EXPECT_EQ(size, 100u);
    }
  }
}

// Where a file's length decides an allocation, running out of memory is one more refusal, not the
// end of the game: a 100 MB file (within a music track's limit) read with too little memory left.
TEST_F(FileSystemFolderTest, RunningOutOfMemoryForAFileIsARefusal) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer reserves terabytes of address space, so no limit on it can be set";
#else
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const std::string path = (folder_ / "long.wav").string();
  std::ofstream(path).close();
  ASSERT_EQ(truncate(path.c_str(), 100 * 1024 * 1024), 0);
  EXPECT_EXIT(
      {
        // The address space in use now, and 32 MB more: far too little for 100 MB.
        long pages = 0;
        std::ifstream("/proc/self/statm") >> pages;
        const rlim_t inUse = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE));
        rlimit limit;
        limit.rlim_cur = inUse + 32 * 1024 * 1024;
        limit.rlim_max = limit.rlim_cur;
        setrlimit(RLIMIT_AS, &limit);
        std::vector<unsigned char> bytes;
        std::string refusal;
        const bool read = ReadWholeFile(path, kMusicFile, bytes, &refusal);
        const bool refused = !read && errno == ENOMEM && refusal == "cannot be held in memory (104857600 bytes)";
        _exit(refused ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "");
#endif
}

TEST_F(FileSystemFolderTest, FoldersAreMadeWithTheirParentsButNotThroughAFile) {
  const std::string deep = (folder_ / "a/b/c").string();
  EXPECT_TRUE(MakeFolders(deep));
  EXPECT_TRUE(std::filesystem::is_directory(deep));
  EXPECT_TRUE(MakeFolders(deep)) << "an existing folder is fine";
  std::ofstream((folder_ / "plain").string()) << "x";
  EXPECT_FALSE(MakeFolders((folder_ / "plain").string()));
  EXPECT_FALSE(MakeFolders((folder_ / "plain/below").string()));
}

}  // namespace

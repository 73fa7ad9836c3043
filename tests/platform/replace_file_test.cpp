// A file replaced whole: its folders made, its old contents or a link at its place replaced and
// never written through, and nothing left beside it, whether the write worked or not.
#include "platform/replace_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace {

std::string Read(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

int EntriesIn(const std::filesystem::path& folder) {
  int count = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++count;
  return count;
}

// Only the innermost folder's mode is checked; one entry in it shows that no temporary file is
// left next to settings.ini.
TEST(ReplaceFileTest, MakesItsPrivateFoldersAndLeavesOnlyTheFile) {
  const TemporaryFolder folder("replace_new");
  const std::filesystem::path path = folder.Path() / "config" / "fulgorama" / "settings.ini";
  std::string problem;
  ASSERT_TRUE(ReplaceFile(path, "a = 1\n", problem)) << problem;
  EXPECT_EQ(Read(path), "a = 1\n");
  EXPECT_EQ(EntriesIn(path.parent_path()), 1);
  struct stat status {};
  ASSERT_EQ(stat(path.parent_path().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0700u);
}

TEST(ReplaceFileTest, ReplacesTheOldFileAndALinkWithoutWritingThroughIt) {
  const TemporaryFolder folder("replace_old");
  const std::filesystem::path path = folder.Path() / "settings.ini";
  // The old contents are longer than the new, so any leftover tail would show if the file were
  // written in place without being cut.
  std::ofstream(path) << "old contents that are longer than the new\n";
  std::string problem;
  ASSERT_TRUE(ReplaceFile(path, "new\n", problem)) << problem;
  EXPECT_EQ(Read(path), "new\n");

  const std::filesystem::path target = folder.Path() / "elsewhere.txt";
  std::ofstream(target) << "not the game's\n";
  // The file is swapped for a link to another file, so a write that follows the link would change
  // elsewhere.txt.
  std::filesystem::remove(path);
  std::filesystem::create_symlink(target, path);
  ASSERT_TRUE(ReplaceFile(path, "newer\n", problem)) << problem;
  EXPECT_FALSE(std::filesystem::is_symlink(path));
  EXPECT_EQ(Read(path), "newer\n");
  EXPECT_EQ(Read(target), "not the game's\n");
  // Only elsewhere.txt and settings.ini remain: the link became a plain file and no temporary was
  // left behind.
  EXPECT_EQ(EntriesIn(folder.Path()), 2);
}

TEST(ReplaceFileTest, AFailedReplaceSaysWhyAndLeavesNothingBehind) {
  const TemporaryFolder folder("replace_fail");
  struct Case {
    const char* what;
    std::filesystem::path path;
    const char* mentions;
  };
  // These two entries are the obstacles, and the folder must hold exactly them after each case.
  std::filesystem::create_directory(folder.Path() / "a_folder");
  std::ofstream(folder.Path() / "a_file") << "x";
  const Case cases[] = {
      {"a folder in its place", folder.Path() / "a_folder", "directory"},
      {"a file where its folder goes", folder.Path() / "a_file" / "settings.ini", "a_file"},
  };
  for (const Case& entry : cases) {
    std::string problem;
    EXPECT_FALSE(ReplaceFile(entry.path, "x = 1\n", problem)) << entry.what;
    EXPECT_NE(problem.find(entry.mentions), std::string::npos) << entry.what << ": " << problem;
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "a_folder")) << entry.what;
    // Still two entries means a failed replace left no temporary file in the parent folder.
    EXPECT_EQ(EntriesIn(folder.Path()), 2) << entry.what;
    // An empty a_folder shows that nothing was written inside a folder standing where the file
    // should go.
    EXPECT_EQ(EntriesIn(folder.Path() / "a_folder"), 0) << entry.what;
  }
}

}  // namespace

// One version and one home page, carried everywhere a player or a packager reads them: the
// program's --version, the manual page, the release notes, the software centre's description and
// the Debian package all name the version that CMake's project() gives, on the same day, and the
// description's home page and screenshots are the project's.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/run_game.h"

namespace {

const std::string kSource = FULGORAMA_SOURCE_DIR;
const std::string kVersion = FULGORAMA_VERSION;
const std::string kHomepage = FULGORAMA_HOMEPAGE;

// The text between `before` and the next `after`, from `from` on; empty when either is missing.
std::string Between(const std::string& text, const std::string& before, const std::string& after, size_t from = 0) {
  const size_t start = text.find(before, from);
  if (start == std::string::npos) return {};
  const size_t end = text.find(after, start + before.size());
  if (end == std::string::npos) return {};
  return text.substr(start + before.size(), end - start - before.size());
}

// The first line of `text` that starts with `start`, without it.
std::string LineAfter(const std::string& text, const std::string& start) {
  const size_t at = text.rfind(start, 0) == 0 ? 0 : text.find("\n" + start);
  if (at == std::string::npos) return {};
  return Between(text, start, "\n", at);
}

// The text up to its first space.
std::string FirstWord(const std::string& text) { return text.substr(0, text.find(' ')); }

std::string SourceFile(const std::string& path) { return ReadTextFile(kSource + "/" + path); }

struct VersionMention {
  const char* where;
  std::function<std::string()> version;  // the version it names, empty when it names none
};

TEST(Release, EveryPlaceNamesTheProjectVersion) {
  const std::vector<VersionMention> mentions = {
      {"fulgorama --version",
       [] {
         return Between(RunShellCommand(ShellQuote(FULGORAMA_EXECUTABLE) + " --version").errorOutput, "Fulgorama ",
                        "\n");
       }},
      {"the manual page's title line",
       [] { return Between(ReadTextFile(std::string(FULGORAMA_BINARY_DIR) + "/fulgorama.6"), "\"Fulgorama ", "\""); }},
      {"CHANGELOG.md's newest heading", [] { return FirstWord(LineAfter(SourceFile("CHANGELOG.md"), "## ")); }},
      {"the metainfo's newest release",
       [] {
         return Between(SourceFile("packaging/org.fulgorama.fulgorama.metainfo.xml.in"), "<release version=\"", "\"");
       }},
      {"debian/changelog's newest entry", [] { return Between(SourceFile("debian/changelog"), "fulgorama (", ")"); }},
  };
  for (const VersionMention& mention : mentions) {
    EXPECT_EQ(mention.version(), kVersion) << mention.where;
  }
}

TEST(Release, TheReleaseNotesAndTheMetainfoGiveTheSameDay) {
  const std::string heading = LineAfter(SourceFile("CHANGELOG.md"), "## ");
  const std::string metainfo = SourceFile("packaging/org.fulgorama.fulgorama.metainfo.xml.in");
  const std::string day = Between(metainfo, "date=\"", "\"", metainfo.find("<release "));
  ASSERT_EQ(day.size(), 10u) << "the metainfo's newest release has no date";
  EXPECT_EQ(heading, kVersion + " (" + day + ")");
}

TEST(Release, TheHomePageIsTheProjectsEverywhere) {
  const std::string metainfo = SourceFile("packaging/org.fulgorama.fulgorama.metainfo.xml.in");
  EXPECT_EQ(Between(metainfo, "<url type=\"homepage\">", "<"), kHomepage);
  EXPECT_EQ(LineAfter(SourceFile("debian/control"), "Homepage: "), kHomepage);
  EXPECT_EQ(LineAfter(SourceFile("debian/copyright"), "Source: "), kHomepage);
  EXPECT_NE(ReadTextFile(std::string(FULGORAMA_BINARY_DIR) + "/fulgorama.6").find(kHomepage), std::string::npos)
      << "the manual page";
}

// Each screenshot of the description is one the README shows, by its path under the home page.
TEST(Release, TheMetainfoScreenshotsAreTheReadmes) {
  const std::string metainfo = SourceFile("packaging/org.fulgorama.fulgorama.metainfo.xml.in");
  const std::string readme = SourceFile("README.md");
  int count = 0;
  for (size_t at = metainfo.find("<image"); at != std::string::npos; at = metainfo.find("<image", at + 1)) {
    const std::string url = Between(metainfo, ">", "<", at);
    ASSERT_EQ(url.rfind(kHomepage, 0), 0u) << url << " is not under " << kHomepage;
    const std::string path = url.substr(kHomepage.size());
    EXPECT_TRUE(std::filesystem::is_regular_file(kSource + "/" + path)) << path;
    EXPECT_NE(readme.find("src=\"" + path + "\""), std::string::npos) << path << " is not in the README";
    ++count;
  }
  EXPECT_EQ(count, 3);
}

// The menu entry and the software centre's description name the game, its icon, its summary, its
// categories and its keywords alike.
TEST(Release, TheMenuEntryAndTheMetainfoAgree) {
  const std::string desktop = SourceFile("packaging/org.fulgorama.fulgorama.desktop");
  const std::string metainfo = SourceFile("packaging/org.fulgorama.fulgorama.metainfo.xml.in");
  auto entries = [](const std::string& list) {
    std::vector<std::string> items;
    for (size_t start = 0, end; start < list.size(); start = end + 1) {
      end = list.find(';', start);
      if (end == std::string::npos) end = list.size();
      if (end > start) items.push_back(list.substr(start, end - start));
    }
    return items;
  };
  auto elements = [&](const std::string& tag) {
    std::vector<std::string> items;
    for (size_t at = metainfo.find("<" + tag + ">"); at != std::string::npos;
         at = metainfo.find("<" + tag + ">", at + 1)) {
      items.push_back(Between(metainfo, "<" + tag + ">", "<", at));
    }
    return items;
  };
  EXPECT_EQ(LineAfter(desktop, "Name="), Between(metainfo, "<name>", "<"));
  EXPECT_EQ(LineAfter(desktop, "Comment="), Between(metainfo, "<summary>", "<"));
  EXPECT_EQ(LineAfter(desktop, "Icon="), Between(metainfo, "<id>", "<")) << "the icon is named after the app id";
  EXPECT_EQ(entries(LineAfter(desktop, "Categories=")), elements("category"));
  EXPECT_EQ(entries(LineAfter(desktop, "Keywords=")), elements("keyword"));
}

}  // namespace

// The player's settings folder follows the same rule as the data folder: only an absolute
// XDG_CONFIG_HOME or HOME counts.
#include "platform/config_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace {

// Passing nullopt removes the variable rather than setting it empty, so the table can tell unset
// from empty; the 1 makes setenv replace any value already there.
void Set(const char* name, const std::optional<std::string>& value) {
  if (value) {
    setenv(name, value->c_str(), 1);
  } else {
    unsetenv(name);
  }
}

TEST(ConfigFolderTest, OnlyAnAbsoluteVariableNamesTheFolder) {
  struct Case {
    std::optional<std::string> configHome;
    std::optional<std::string> home;
    std::string folder;
  };
  // An absolute XDG_CONFIG_HOME gets "fulgorama" appended; an unset, empty or relative one falls
  // back to HOME plus "/.config/fulgorama"; with no absolute value in either, the folder is the
  // empty string.
  const Case cases[] = {
      {"/cfg", "/home/p", "/cfg/fulgorama"},
      {std::nullopt, "/home/p", "/home/p/.config/fulgorama"},
      {"", "/home/p", "/home/p/.config/fulgorama"},
      {"cfg", "/home/p", "/home/p/.config/fulgorama"},
      {"./cfg", std::nullopt, ""},
      {std::nullopt, "home/p", ""},
      {std::nullopt, "", ""},
      {std::nullopt, std::nullopt, ""},
  };
  // The originals are read before the loop overwrites both variables, and are copied into strings
  // because the pointers getenv returns may not survive later setenv calls.
  const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
  const char* oldHome = std::getenv("HOME");
  const std::optional<std::string> keptConfig = oldConfig ? std::optional<std::string>(oldConfig) : std::nullopt;
  const std::optional<std::string> keptHome = oldHome ? std::optional<std::string>(oldHome) : std::nullopt;
  for (const Case& entry : cases) {
    Set("XDG_CONFIG_HOME", entry.configHome);
    Set("HOME", entry.home);
    EXPECT_EQ(UserConfigFolder(), entry.folder)
        << "XDG_CONFIG_HOME=" << entry.configHome.value_or("(unset)") << " HOME=" << entry.home.value_or("(unset)");
  }
  // EXPECT_EQ does not end the test, so this restore is always reached and later tests in the
  // process see the original environment.
  Set("XDG_CONFIG_HOME", keptConfig);
  Set("HOME", keptHome);
}

}  // namespace

// What counts as no display: no variable naming one before SDL starts, and, after it started,
// a fallback driver that draws nowhere; a driver the user chose counts as a display either way.
#include "platform/display_check.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace {

class DisplayEnvironment {
 public:
  DisplayEnvironment() {
    for (const char* name : kNames) saved_.push_back(Get(name));
  }
  ~DisplayEnvironment() {
    for (std::size_t index = 0; index < std::size(kNames); ++index) Set(kNames[index], saved_[index]);
  }
  static void Set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  static std::optional<std::string> Get(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
  }
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::optional<std::string>> saved_;
};

TEST(DisplayCheckTest, NoVariableNamingADisplayIsNoDisplayUnlessADriverWasChosen) {
  const DisplayEnvironment keep;
  struct Case {
    std::optional<std::string> display, wayland, driver;
    bool noDisplay;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, true},
      {"", "", std::nullopt, true},
      {":0", std::nullopt, std::nullopt, false},
      {std::nullopt, "wayland-0", std::nullopt, false},
      {std::nullopt, std::nullopt, "kmsdrm", false},
  };
  for (const Case& entry : cases) {
    DisplayEnvironment::Set("DISPLAY", entry.display);
    DisplayEnvironment::Set("WAYLAND_DISPLAY", entry.wayland);
    DisplayEnvironment::Set("SDL_VIDEODRIVER", entry.driver);
    SCOPED_TRACE(entry.display.value_or("(unset)") + " " + entry.wayland.value_or("(unset)") + " " +
                 entry.driver.value_or("(unset)"));
    EXPECT_EQ(NoDisplayBeforeStart().empty(), !entry.noDisplay) << NoDisplayBeforeStart();
  }
}

// SDL fell back to a driver that draws into memory: no display, unless the user asked for it.
TEST(DisplayCheckTest, AFallbackDriverIsNoDisplayUnlessTheUserChoseIt) {
  const DisplayEnvironment keep;
  // SDL offers its dummy driver only when it is asked for by name, as a user would.
  DisplayEnvironment::Set("SDL_VIDEODRIVER", "dummy");
  ASSERT_EQ(SDL_VideoInit(nullptr), 0) << SDL_GetError();
  DisplayEnvironment::Set("SDL_VIDEODRIVER", std::nullopt);
  const std::string why = NoDisplayAfterStart();
  DisplayEnvironment::Set("SDL_VIDEODRIVER", "dummy");
  const std::string chosen = NoDisplayAfterStart();
  SDL_VideoQuit();
  EXPECT_EQ(why, "no screen answered (SDL fell back to its \"dummy\" driver)");
  EXPECT_EQ(chosen, "");
  EXPECT_EQ(NoDisplayMessage(why),
            "no display: no screen answered (SDL fell back to its \"dummy\" driver); use --headless for runs "
            "without a window");
}

}  // namespace

// The options in the real window, on a 1280 x 800 screen with a window manager (as a laptop has),
// driven only by key events and looked at through pictures of the window: the options opened from
// the title; the music set to 3; full screen with fill scaling, the picture filling the screen's
// height; Fire given the J key and a stage fired at with it; the options opened in the stage, the
// world standing still behind them; then the game started again, the settings still in force and
// the file holding them. A second journey reads French and Russian keyboards by what their keys say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "real_window_session.h"
#include "window_journey.h"
#include "support/json.h"
#include "support/run_game.h"

namespace {

using real_window::Picture;
using real_window::WindowedGame;
using Colour = Picture::Colour;

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 800;
// Where the fill scaling puts the 640 x 480 picture on that screen: the whole height, 4:3, centred.
constexpr int kFillLeft = 107;
constexpr int kFillWidth = 1066;

bool CursorOrange(Colour c) { return c.red > 200 && c.green > 110 && c.blue < 90; }
bool White(Colour c) { return c.red > 200 && c.green > 200 && c.blue > 200; }
bool Black(Colour c) { return c.Brightest() < 16; }
bool Lit(Colour c) { return c.Brightest() > 40; }

// The window's picture as the game drew it, 640 x 480, read back from wherever the scaling put it
// in the window: a whole multiple centred (sharp), or the largest 4:3 picture (fill).
Picture GamePicture(const Picture& window, bool fill) {
  int width = 0;
  int height = 0;
  const int whole = std::min(window.width / 640, window.height / 480);
  if (!fill && whole >= 1) {
    width = 640 * whole;
    height = 480 * whole;
  } else {
    width = window.width;
    height = window.width * 480 / 640;
    if (height > window.height) {
      height = window.height;
      width = window.height * 640 / 480;
    }
  }
  const int left = (window.width - width) / 2;
  const int top = (window.height - height) / 2;
  Picture game;
  game.width = 640;
  game.height = 480;
  game.pixels.resize(640 * 480 * 3);
  if (width <= 0 || height <= 0) return game;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      const Colour c = window.At(left + (2 * x + 1) * width / 1280, top + (2 * y + 1) * height / 960);
      const size_t at = (static_cast<size_t>(y) * 640 + x) * 3;
      game.pixels[at] = static_cast<std::uint8_t>(c.red);
      game.pixels[at + 1] = static_cast<std::uint8_t>(c.green);
      game.pixels[at + 2] = static_cast<std::uint8_t>(c.blue);
    }
  }
  return game;
}

// The options panel with its cursor on the given row (1-based) and its white texts: the rows stand
// 24 pixels apart from y = 56, the cursor beside them at x = 72.
bool ShowsOptions(const Picture& window, int row, bool fill) {
  const Picture p = GamePicture(window, fill);
  if (p.Count(108, 56, 200, 380, White) < 1500) return false;
  for (int cursor = 1; cursor <= 16; ++cursor) {
    const int orange = p.Count(72, 56 + 24 * (cursor - 1) - 6, 32, 32, CursorOrange);
    if ((cursor == row) != (orange > 25)) return false;
  }
  return true;
}

// Full screen with fill: the window covers the screen, black bars beside a picture that runs from
// the screen's top to its bottom.
bool FillsTheHeight(const Picture& p) {
  if (p.width != kScreenWidth || p.height != kScreenHeight) return false;
  const bool barsBlack = p.Count(0, 0, kFillLeft - 2, kScreenHeight, Black) == (kFillLeft - 2) * kScreenHeight &&
                         p.Count(kFillLeft + kFillWidth + 2, 0, kScreenWidth - kFillLeft - kFillWidth - 2, kScreenHeight,
                                 Black) == (kScreenWidth - kFillLeft - kFillWidth - 2) * kScreenHeight;
  return barsBlack && p.Count(kFillLeft, 0, kFillWidth, 2, Lit) > kFillWidth && p.Count(kFillLeft, 798, kFillWidth, 2, Lit) > kFillWidth;
}

// The HUD over the stage: the leader's face and the clock.
bool ShowsHud(const Picture& window, bool fill) {
  const Picture p = GamePicture(window, fill);
  return p.Count(10, 10, 80, 80, Lit) > 5000 && p.Count(272, 8, 96, 64, White) > 150;
}

// A window manager on the X server, so that full screen is what a player's desktop makes of it.
class WindowManager {
 public:
  ~WindowManager() { real_window::StopChild(pid_); }
  bool Start(const std::string& display, const std::string& folder, std::string& problem) {
    const std::string program = real_window::FindProgram("matchbox-window-manager");
    if (program.empty()) {
      problem = "matchbox-window-manager is not installed";
      return false;
    }
    real_window::ChildOptions options;
    options.arguments = {program, "-use_titlebar", "no"};
    options.environment = {{"DISPLAY", display}};
    options.logPath = folder + "/window_manager.log";
    pid_ = real_window::StartChild(options);
    // It is ready once it has told the root window that it manages the screen.
    const real_window::Deadline deadline(real_window::kPatience);
    while (!deadline.Passed()) {
      std::string output;
      real_window::RunCommand("DISPLAY=" + display + " xprop -root _NET_SUPPORTING_WM_CHECK", &output);
      if (output.find("window id") != std::string::npos) return true;
      real_window::PollPause();
    }
    problem = "the window manager did not start: " + ReadTextFile(options.logPath);
    return false;
  }

 private:
  pid_t pid_ = -1;
};

class OptionsWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("options_window");
    for (const char* program : {"xdotool", "xprop"}) {
      if (real_window::FindProgram(program).empty()) GTEST_SKIP() << program << " is not installed";
    }
    if (real_window::FindImport().empty()) GTEST_SKIP() << "ImageMagick's import is not installed";
    std::string problem;
    if (!server_.Start(folder_, problem, "1280x800x24")) GTEST_SKIP() << "no X server to test with: " << problem;
  }

  real_window::ChildOptions GameEnvironment() const {
    real_window::ChildOptions options;
    options.environment = {{"XDG_DATA_HOME", folder_ + "/home"}, {"XDG_CONFIG_HOME", folder_ + "/config"}};
    return options;
  }

  std::string folder_;
  real_window::XServer server_;
};

// A journey through the options: the common steps, and the options' own rows and keys.
class Steps : public real_window::Journey {
 public:
  using Journey::Journey;

  // A key that no action has (the game's record does not name it): one tap, then a wait.
  ::testing::AssertionResult Tap(const std::string& key, const std::function<bool()>& shows,
                                 const std::string& expected) {
    real_window::RunCommand(game_.Tool("xdotool key " + key));
    return shows() ? ::testing::AssertionSuccess() : ::testing::AssertionFailure() << key << " gave no " << expected << Said();
  }
  std::function<bool()> OptionsAt(int row) const {
    return TraceShows([row](const JsonValue& f) { return f["screen"].text == "options" && f["options"]["row"].Int() == row; });
  }
  std::function<bool()> Option(const char* field, int value) const {
    return TraceShows([=](const JsonValue& f) { return f.Has("options") && f["options"][field].Int() == value; });
  }
  // Moves the options' cursor from one row to another with the cursor keys.
  ::testing::AssertionResult MoveTo(int from, int to) {
    while (from != to) {
      const bool down = to > from;
      from += down ? 1 : -1;
      if (auto moved = Press(down ? "Down" : "Up", down ? "down" : "up", OptionsAt(from), "row " + std::to_string(from));
          !moved) {
        return moved;
      }
    }
    return ::testing::AssertionSuccess();
  }
};

constexpr int kMusicRow = 1;
constexpr int kDisplayRow = 3;
constexpr int kScalingRow = 4;
constexpr int kFireRow = 5;
constexpr int kControlsRow = 16;

TEST_F(OptionsWindowTest, OptionsChosenInTheWindowHoldInPlayAndAtTheNextStart) {
  WindowManager manager;
  std::string problem;
  if (!manager.Start(server_.Display(), folder_, problem)) GTEST_SKIP() << problem;
  const std::string settingsFile = folder_ + "/config/fulgorama/settings.ini";
  {
    WindowedGame game(server_.Display(), folder_ + "/first");
    ASSERT_EQ(std::system(("mkdir -p " + ShellQuote(folder_ + "/first")).c_str()), 0);
    ASSERT_TRUE(game.Start(FULGORAMA_EXECUTABLE, {"--seed", "1", "--data", FULGORAMA_DATA_DIR}, GameEnvironment(),
                           problem))
        << problem;
    Steps steps(game);
    ASSERT_TRUE(steps.TraceShows([](const JsonValue& f) { return f["screen"].text == "title"; })());

    // F1 on the title's first page; the music from 10 down to 3.
    ASSERT_TRUE(steps.Press("F1", "f1", steps.OptionsAt(kMusicRow), "options"));
    ASSERT_TRUE(steps.Sees("options", [](const Picture& p) { return ShowsOptions(p, kMusicRow, false); }));
    for (int volume = 9; volume >= 3; --volume) {
      ASSERT_TRUE(steps.Press("Left", "left", steps.Option("musicVolume", volume), "music " + std::to_string(volume)));
    }

    // Full screen (on this screen no window larger than x1 fits, so it is the next choice), then fill.
    ASSERT_TRUE(steps.MoveTo(kMusicRow, kDisplayRow));
    ASSERT_TRUE(steps.Press("Right", "right", steps.Option("fullscreen", 1), "full screen"));
    ASSERT_TRUE(steps.MoveTo(kDisplayRow, kScalingRow));
    ASSERT_TRUE(steps.Press("Right", "right", steps.Option("fillScaling", 1), "fill"));
    ASSERT_TRUE(steps.Sees("options_full_screen",
                           [](const Picture& p) { return FillsTheHeight(p) && ShowsOptions(p, kScalingRow, true); }));

    // Fire gets the J key: Fire (still Z) on its row, then J.
    ASSERT_TRUE(steps.MoveTo(kScalingRow, kFireRow));
    ASSERT_TRUE(steps.Press("z", "z", steps.Option("capturing", 1), "a row waiting for a key"));
    ASSERT_TRUE(steps.Tap("j", steps.TraceShows([](const JsonValue& f) {
      return f.Has("options") && f["options"]["capturing"].Int() == 0 && f["options"]["keys"]["fire"].text == "J";
    }), "Fire on J"));
    // The controls page shows it, in the full screen.
    ASSERT_TRUE(steps.MoveTo(kFireRow, kControlsRow));
    ASSERT_TRUE(steps.Press("j", "z", steps.TraceShows([](const JsonValue& f) {
      return f.Has("options") && f["options"]["page"].text == "controls";
    }), "controls page"));
    ASSERT_TRUE(steps.Sees("controls_full_screen", [](const Picture& window) {
      const Picture p = GamePicture(window, true);
      return FillsTheHeight(window) && p.Count(72, 76 + 24 * 14 - 6, 32, 32, CursorOrange) > 25;
    }));
    ASSERT_TRUE(steps.Press("j", "z", steps.Option("row", kControlsRow), "back to the options"));
    ASSERT_TRUE(steps.Press("F1", "f1", steps.TraceShows([](const JsonValue& f) { return f["screen"].text == "title"; }),
                            "the title again"));

    // A stage, started and fired at with J: the game's record names it Fire's key, z.
    ASSERT_TRUE(steps.Press("j", "z", steps.PictureShows("main_menu", [](const Picture& window) {
      return GamePicture(window, true).Count(140, 278, 32, 32, CursorOrange) > 25;
    }), "main menu"));
    ASSERT_TRUE(steps.Press("j", "z", steps.TraceShows([](const JsonValue& f) { return f["screen"].text == "difficulty"; }),
                            "difficulty select"));
    ASSERT_TRUE(steps.Press("j", "z", steps.TraceShows([](const JsonValue& f) { return f["screen"].text == "dialogue"; }),
                            "opening"));
    ASSERT_TRUE(steps.Press("x", "x", steps.TraceShows([](const JsonValue& f) { return f["screen"].text == "stage"; }),
                            "stage"));
    ASSERT_TRUE(steps.Sees("stage_full_screen", [](const Picture& p) { return FillsTheHeight(p) && ShowsHud(p, true); }));
    ASSERT_TRUE(steps.Press("j", "z", steps.TraceShows([](const JsonValue& f) { return f["pools"]["playerShots"].Int() > 0; }),
                            "shots"));

    // The options in the stage: the world stands still behind them, picture for picture.
    ASSERT_TRUE(steps.Press("F1", "f1", steps.OptionsAt(kMusicRow), "options in the stage"));
    const int clock = steps.LatestFrame()["stageClock"].Int();
    Picture first;
    ASSERT_TRUE(steps.Sees("options_in_stage", [](const Picture& p) { return ShowsOptions(p, kMusicRow, true); }, &first));
    ASSERT_TRUE(steps.Press("Down", "down", steps.OptionsAt(2), "row 2"));
    Picture second;
    ASSERT_TRUE(steps.Sees("options_in_stage_later", [](const Picture& p) { return ShowsOptions(p, 2, true); }, &second));
    const Picture before = GamePicture(first, true);
    const Picture after = GamePicture(second, true);
    const int beside = before.Count(0, 0, 60, 480, [&](Colour) { return true; });
    int same = 0;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 60; ++x) {
        const Colour a = before.At(x, y);
        const Colour b = after.At(x, y);
        same += a.red == b.red && a.green == b.green && a.blue == b.blue ? 1 : 0;
      }
    }
    EXPECT_EQ(same, beside) << "the stage beside the panel moved";
    EXPECT_GT(before.Count(0, 100, 60, 380, Lit), 1000) << "the stage shows beside the panel";
    EXPECT_EQ(steps.LatestFrame()["stageClock"].Int(), clock);
    ASSERT_TRUE(steps.Press("F1", "f1", steps.TraceShows([=](const JsonValue& f) {
      return f["screen"].text == "stage" && f["stageClock"].Int() > clock;
    }), "the stage going on"));

    ASSERT_TRUE(game.KeyDown("Escape", "esc") || !game.Running());
    EXPECT_EQ(game.WaitForEnd(), 0) << game.Log();
  }

  // The file holds the choices.
  const std::string written = ReadTextFile(settingsFile);
  for (const char* line : {"music_volume = 3\n", "display = fullscreen\n", "scaling = fill\n", "key_fire = J\n"}) {
    EXPECT_NE(written.find(line), std::string::npos) << line << " not in:\n" << written;
  }

  // Started again: full screen with fill from the first picture, the settings in force, J still Fire.
  WindowedGame again(server_.Display(), folder_ + "/second");
  ASSERT_EQ(std::system(("mkdir -p " + ShellQuote(folder_ + "/second")).c_str()), 0);
  ASSERT_TRUE(again.Start(FULGORAMA_EXECUTABLE, {"--seed", "1", "--data", FULGORAMA_DATA_DIR}, GameEnvironment(),
                          problem))
      << problem;
  Steps steps(again);
  ASSERT_TRUE(steps.Sees("title_full_screen", FillsTheHeight));
  ASSERT_TRUE(steps.Press("F1", "f1", steps.OptionsAt(kMusicRow), "options"));
  const JsonValue options = steps.LatestFrame()["options"];
  EXPECT_EQ(options["musicVolume"].Int(), 3);
  EXPECT_EQ(options["fullscreen"].Int(), 1);
  EXPECT_EQ(options["fillScaling"].Int(), 1);
  EXPECT_EQ(options["keys"]["fire"].text, "J");
  ASSERT_TRUE(steps.Press("F1", "f1", steps.TraceShows([](const JsonValue& f) { return f["screen"].text == "title"; }),
                          "the title"));
  ASSERT_TRUE(steps.Press("j", "z", steps.PictureShows("main_menu_again", [](const Picture& window) {
    return GamePicture(window, true).Count(140, 278, 32, 32, CursorOrange) > 25;
  }), "main menu with J"));
  ASSERT_TRUE(again.KeyDown("Escape", "esc") || !again.Running());
  EXPECT_EQ(again.WaitForEnd(), 0) << again.Log();
}

// Keys by what is printed on them. With a French (AZERTY) layout the key marked Z stands where a
// US keyboard has W; xdotool types a letter with the key that carries it in the server's layout,
// so "z" there presses the key at the US W, and the game must take it for its Z. A Russian layout
// has no Latin letters at all: there the game's Z is read where a US keyboard has it, the key that
// types я.
TEST_F(OptionsWindowTest, TheGamesKeysAreTheKeysMarkedSoWhateverTheLayout) {
  if (real_window::FindProgram("setxkbmap").empty()) GTEST_SKIP() << "setxkbmap is not installed";
  struct Layout {
    const char* name;
    const char* typed;  // the X key name that presses the key the game must read as Z
  };
  const Layout layouts[] = {{"fr", "z"}, {"ru", "Cyrillic_ya"}};
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.name);
    std::string output;
    if (real_window::RunCommand("DISPLAY=" + server_.Display() + " setxkbmap " + layout.name, &output) != 0) {
      GTEST_SKIP() << "the layout " << layout.name << " cannot be set: " << output;
    }
    const std::string folder = folder_ + "/" + layout.name;
    ASSERT_EQ(std::system(("mkdir -p " + ShellQuote(folder)).c_str()), 0);
    WindowedGame game(server_.Display(), folder);
    std::string problem;
    ASSERT_TRUE(game.Start(FULGORAMA_EXECUTABLE, {"--seed", "1", "--data", FULGORAMA_DATA_DIR}, GameEnvironment(),
                           problem))
        << problem;
    Steps steps(game);
    ASSERT_TRUE(steps.TraceShows([](const JsonValue& f) { return f["screen"].text == "title"; })());
    ASSERT_TRUE(steps.Press(layout.typed, "z", steps.PictureShows(std::string("main_menu_") + layout.name,
                                                                 [](const Picture& p) {
                                                                   return GamePicture(p, false).Count(
                                                                              140, 278, 32, 32, CursorOrange) > 25;
                                                                 }),
                            "main menu"));
    ASSERT_TRUE(game.KeyDown("Escape", "esc") || !game.Running());
    EXPECT_EQ(game.WaitForEnd(), 0) << game.Log();
  }
}

}  // namespace

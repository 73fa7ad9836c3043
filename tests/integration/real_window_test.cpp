// A journey through the real game in its normal window under an X server of its own, driven only by
// key events: the title, "ARCADE MODE", "ＨＡＲＤ"; the opening, skipped; stage 1, walking and
// firing; the pause menu, a new order, closed; Escape. At every step a picture of the window must
// show what a player would see there, and the game must end with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <utility>

#include "real_window_session.h"
#include "window_journey.h"
#include "support/json.h"
#include "support/run_game.h"

namespace {

using real_window::Picture;
using real_window::Journey;
using real_window::WindowedGame;
using Colour = Picture::Colour;

bool Warm(Colour c) { return c.red > 200 && c.green > 100 && c.blue < 140; }
bool CursorOrange(Colour c) { return c.red > 200 && c.green > 110 && c.blue < 90; }
bool White(Colour c) { return c.red > 225 && c.green > 225 && c.blue > 225; }
bool Black(Colour c) { return c.Brightest() < 16; }
bool Lit(Colour c) { return c.Brightest() > 40; }
bool Saturated(Colour c) { return c.Brightest() - std::min({c.red, c.green, c.blue}) > 90; }
bool Bluish(Colour c) { return c.blue > c.green + 10 && c.blue > c.red; }

// The title picture: the glowing logo fills the band under the top edge.
bool ShowsTitlePicture(const Picture& p) { return p.Count(40, 90, 560, 100, Warm) > 5000; }

// The main menu: the title picture with the cursor beside "ARCADE MODE".
bool ShowsMainMenu(const Picture& p) { return ShowsTitlePicture(p) && p.Count(140, 278, 32, 32, CursorOrange) > 25; }

// The difficulty panel with its cursor on the given row (1..3) and the three names in it.
bool ShowsDifficultyPanel(const Picture& p, int row) {
  if (ShowsTitlePicture(p) || p.Count(160, 210, 320, 120, Bluish) < 320 * 120 / 2) return false;
  if (p.Count(200, 216, 260, 110, White) < 300) return false;
  for (int cursor = 1; cursor <= 3; ++cursor) {
    const int orange = p.Count(140, 40 * cursor + 176, 32, 32, CursorOrange);
    if ((cursor == row) != (orange > 25)) return false;
  }
  return true;
}

// A dialogue box: the window with a face and lines of text, on black.
bool ShowsDialogueBox(const Picture& p) {
  const int outside = p.Count(0, 0, 640, 176, Black) + p.Count(0, 304, 640, 176, Black);
  return outside > 640 * 352 * 99 / 100 && p.Count(104, 200, 80, 80, Lit) > 3000 &&
         p.Count(200, 200, 340, 76, White) > 500;
}

// The HUD over the stage: the leader's face, the coloured hit-point bar and the clock.
bool ShowsHud(const Picture& p) {
  return p.Count(10, 10, 80, 80, Lit) > 5000 && p.Count(26, 94, 100, 12, Saturated) > 500 &&
         p.Count(272, 8, 96, 64, White) > 150;
}

// The pause panel over the stage, its cursor on "CHAGE ORDER".
bool ShowsPausePanel(const Picture& p) {
  return ShowsHud(p) && p.Count(160, 176, 320, 96, Bluish) > 12000 && p.Count(160, 176, 320, 96, White) > 800 &&
         p.Count(130, 208, 32, 32, CursorOrange) > 25;
}

bool ShowsStageWithoutPanel(const Picture& p) { return ShowsHud(p) && p.Count(160, 176, 320, 96, Bluish) < 3000; }

// The order menu: its three panels over the stage.
bool ShowsOrderMenu(const Picture& p) {
  return ShowsHud(p) && p.Count(96, 96, 192, 144, Bluish) > 192 * 144 / 2 &&
         p.Count(96, 256, 192, 144, Bluish) > 192 * 144 / 2 && p.Count(352, 96, 192, 320, Bluish) > 192 * 320 / 2;
}

// How many pixels of the box differ clearly between two pictures.
int Differing(const Picture& a, const Picture& b, int x, int y, int w, int h) {
  int count = 0;
  for (int row = y; row < y + h; ++row) {
    for (int column = x; column < x + w; ++column) {
      const Colour p = a.At(column, row);
      const Colour q = b.At(column, row);
      count += std::abs(p.red - q.red) + std::abs(p.green - q.green) + std::abs(p.blue - q.blue) > 60 ? 1 : 0;
    }
  }
  return count;
}

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("real_window");
    if (real_window::FindProgram("xdotool").empty())
      GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh)";
    if (real_window::FindImport().empty()) GTEST_SKIP() << "ImageMagick's import is not installed";
    std::string problem;
    if (!server_.Start(folder_, problem)) GTEST_SKIP() << "no X server to test with: " << problem;
  }

  std::string folder_;
  real_window::XServer server_;
};

TEST_F(RealWindowTest, AJourneyFromTheTitleThroughStageOneAndThePauseMenu) {
  WindowedGame game(server_.Display(), folder_);
  real_window::ChildOptions options;
  options.environment = {{"XDG_DATA_HOME", folder_ + "/home"}};
  std::string problem;
  ASSERT_TRUE(game.Start(FULGORAMA_EXECUTABLE, {"--seed", "1", "--data", FULGORAMA_DATA_DIR}, options, problem))
      << problem;
  Journey journey(game);

  // The title, the main menu, "ARCADE MODE", then "ＨＡＲＤ".
  ASSERT_TRUE(journey.Sees("title", ShowsTitlePicture));
  ASSERT_TRUE(journey.Press("z", "z", journey.PictureShows("main_menu", ShowsMainMenu), "main menu"));
  ASSERT_TRUE(journey.Press("z", "z", journey.ScreenIs("difficulty"), "difficulty select"));
  ASSERT_TRUE(journey.Sees("difficulty_normal", [](const Picture& p) { return ShowsDifficultyPanel(p, 1); }));
  ASSERT_TRUE(journey.Press(
      "Down", "down",
      journey.PictureShows("difficulty_hard", [](const Picture& p) { return ShowsDifficultyPanel(p, 2); }),
      "cursor on the second row"));

  // The opening's first box stays up while Z is still held from choosing the difficulty; Lock (X)
  // held runs through the rest at one box a frame.
  ASSERT_TRUE(journey.Press("z", "z", journey.ScreenIs("dialogue"), "opening"));
  ASSERT_TRUE(journey.Sees("dialogue", ShowsDialogueBox));
  EXPECT_EQ(journey.LatestFrame()["difficulty"].Int(), 2);
  ASSERT_TRUE(journey.Press("x", "x", journey.ScreenIs("stage"), "stage after the opening"));
  Picture firstLeader;
  ASSERT_TRUE(journey.Sees("stage", ShowsHud, &firstLeader));
  const JsonValue start = journey.LatestFrame();
  EXPECT_EQ(start["stage"].Int(), 1);

  // Walk right, then fire.
  const double startX = start["player"]["x"].number;
  ASSERT_TRUE(journey.Press(
      "Right", "right", journey.TraceShows([=](const JsonValue& f) { return f["player"]["x"].number >= startX + 48; }),
      "walk to the right"));
  ASSERT_TRUE(journey.Press(
      "z", "z", journey.TraceShows([](const JsonValue& f) { return f["pools"]["playerShots"].Int() > 0; }), "shots"));
  ASSERT_TRUE(journey.Sees("fight", ShowsHud));

  // The pause menu, then "CHAGE ORDER": the new order Brisa, Ozelle, Tansy. Each pick shows her
  // icon in the next row of the "NEW ORDER" panel.
  ASSERT_TRUE(journey.Press("space", "space",
                            journey.TraceShows([](const JsonValue& f) { return f["pauseOpen"].Int() == 1; }),
                            "pause menu"));
  ASSERT_TRUE(journey.Sees("pause", ShowsPausePanel));
  ASSERT_TRUE(journey.Press("z", "z", journey.MenuAt(11, 1), "order menu"));
  Picture noPicks;
  ASSERT_TRUE(journey.Sees("order_menu", ShowsOrderMenu, &noPicks));
  struct Step {
    const char* key;
    const char* word;
    int row;  // the cursor's row after the key, 0 for a pick
  };
  const Step steps[] = {{"Down", "down", 2}, {"z", "z", 0},       {"Up", "up", 1}, {"z", "z", 0},
                        {"Down", "down", 2}, {"Down", "down", 3}, {"z", "z", 0}};
  int picks = 0;
  for (const Step& step : steps) {
    if (step.row != 0) {
      ASSERT_TRUE(
          journey.Press(step.key, step.word, journey.MenuAt(11, step.row), "move to " + std::to_string(step.row)));
      continue;
    }
    const int top = 288 + 32 * picks;
    auto iconInNextRow = [=](const Picture& p) {
      return ShowsOrderMenu(p) && Differing(p, noPicks, 96, top, 32, 32) > 150;
    };
    ASSERT_TRUE(journey.Press(step.key, step.word, journey.PictureShows("order_pick", iconInNextRow),
                              "icon for pick " + std::to_string(picks + 1)));
    ++picks;
  }
  // "CHOICE OK!!" applies the order and goes back to the pause menu.
  auto newOrderApplied = [](const JsonValue& f) {
    return f["pauseOpen"].Int() == 1 && f.Has("menu") && f["menu"]["id"].Int() == 1 && f["partyOrder"][0].Int() == 2 &&
           f["partyOrder"][1].Int() == 1 && f["partyOrder"][2].Int() == 3;
  };
  ASSERT_TRUE(journey.Press("z", "z", journey.TraceShows(newOrderApplied), "new order"));

  // Lock (X) closes the pause menu; the new leader's face is in the HUD.
  ASSERT_TRUE(journey.Press("x", "x", journey.TraceShows([](const JsonValue& f) { return f["pauseOpen"].Int() == 0; }),
                            "closed menu"));
  ASSERT_TRUE(journey.Sees("new_leader", [&](const Picture& p) {
    return ShowsStageWithoutPanel(p) && Differing(p, firstLeader, 10, 10, 80, 80) > 1500;
  }));

  // Escape ends the game normally.
  ASSERT_TRUE(game.KeyDown("Escape", "esc") || !game.Running());
  EXPECT_EQ(game.WaitForEnd(), 0) << game.Log();
}

// The story in the locale's language in a real window, on a machine where neither locale is
// generated (the game reads the variables itself): LANG=en_US.UTF-8 opens the opening in English,
// LANG=ja_JP.UTF-8 in Japanese.
TEST_F(RealWindowTest, TheOpeningIsToldInTheLanguageOfTheLocale) {
  const std::pair<const char*, const char*> cases[] = {{"en_US.UTF-8", "[Fanfare]"}, {"ja_JP.UTF-8", "【ファンファーレ】"}};
  for (const auto& [lang, nameRow] : cases) {
    SCOPED_TRACE(lang);
    const std::string folder = folder_ + "/" + lang;
    ASSERT_EQ(std::system(("mkdir -p " + ShellQuote(folder)).c_str()), 0);
    WindowedGame game(server_.Display(), folder);
    real_window::ChildOptions options;
    options.environment = {{"XDG_DATA_HOME", folder + "/home"}, {"LANG", lang}};
    options.unsetEnvironment = {"LANGUAGE", "LC_ALL", "LC_MESSAGES"};
    std::string problem;
    ASSERT_TRUE(game.Start(FULGORAMA_EXECUTABLE,
                           {"--seed", "1", "--data", FULGORAMA_DATA_DIR, "--stage", "1", "--difficulty", "1"}, options,
                           problem))
        << problem;
    Journey journey(game);
    ASSERT_TRUE(journey.Traced([](const JsonValue& frame) { return frame["screen"].text == "dialogue"; }));
    EXPECT_EQ(journey.LatestFrame()["dialogue"]["rows"][0].text, nameRow);
    EXPECT_TRUE(journey.Sees("opening", ShowsDialogueBox));
    ASSERT_TRUE(game.KeyDown("Escape", "esc") || !game.Running());
    EXPECT_EQ(game.WaitForEnd(), 0) << game.Log();
  }
}

}  // namespace

// A journey through the real game in its normal window under an X server of its own, driven only by
// key events: the title, "ARCADE MODE", "ＨＡＲＤ"; the opening, skipped; stage 1, walking and
// firing; the pause menu, a new order, closed; Escape. At every step a picture of the window must
// show what a player would see there, and the game must end with status 0.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>

#include "real_window_session.h"
#include "support/json.h"
#include "support/run_game.h"

namespace {

using real_window::Picture;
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
  return ShowsHud(p) && p.Count(96, 96, 192, 144, Bluish) > 192 * 144 / 2 && p.Count(96, 256, 192, 144, Bluish) > 192 * 144 / 2 &&
         p.Count(352, 96, 192, 320, Bluish) > 192 * 320 / 2;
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

JsonValue Frame(const std::string& line) { return ParseJson(line); }

class RealWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = MakeTestFolder("real_window");
    for (const char* tool : {"xdotool"}) {
      if (real_window::FindProgram(tool).empty()) GTEST_SKIP() << tool << " is not installed (scripts/install-deps.sh)";
    }
    if (real_window::FindImport().empty()) GTEST_SKIP() << "ImageMagick's import is not installed";
    std::string problem;
    if (!server_.Start(folder_, problem)) GTEST_SKIP() << "no X server to test with: " << problem;
  }

  // Holds `key` until `done` holds, then lets go; both the press and the release are seen by the
  // game before this returns.
  static ::testing::AssertionResult Press(WindowedGame& game, const std::string& key, const std::string& word,
                                          const std::function<bool()>& done, const std::string& what) {
    if (!game.KeyDown(key, word)) return ::testing::AssertionFailure() << key << " never reached the game:\n" << game.Log();
    const bool happened = done();
    if (!game.KeyUp(key, word)) return ::testing::AssertionFailure() << key << " was never released in the game";
    if (happened) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << "; last frame: " << game.LastTraceLine() << "\nthe game said:\n"
                                         << game.Log();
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
  auto trace = [&](const std::function<bool(const JsonValue&)>& test) {
    return game.WaitForTrace([&](const std::string& line) { return test(Frame(line)); });
  };

  // The title, then the main menu.
  ASSERT_TRUE(game.WaitForPicture("title", ShowsTitlePicture)) << "no title picture";
  ASSERT_TRUE(Press(game, "z", "z", [&] { return game.WaitForPicture("main_menu", ShowsMainMenu); }, "no main menu"));

  // "ARCADE MODE", then "ＨＡＲＤ".
  ASSERT_TRUE(Press(game, "z", "z", [&] { return trace([](const JsonValue& f) { return f["screen"].text == "difficulty"; }); },
        "no difficulty select"));
  ASSERT_TRUE(game.WaitForPicture("difficulty_normal", [](const Picture& p) { return ShowsDifficultyPanel(p, 1); }))
      << "no difficulty panel with the cursor on its first row";
  ASSERT_TRUE(Press(game, "Down", "down",
        [&] { return game.WaitForPicture("difficulty_hard", [](const Picture& p) { return ShowsDifficultyPanel(p, 2); }); },
        "the cursor did not move to the second row"));

  // The opening's first box stays while Z is still held from choosing the difficulty.
  ASSERT_TRUE(Press(game, "z", "z",
        [&] {
          return trace([](const JsonValue& f) { return f["screen"].text == "dialogue" && f["difficulty"].Int() == 2; }) &&
                 game.WaitForPicture("dialogue", ShowsDialogueBox);
        },
        "no opening dialogue at difficulty 2"));

  // Lock (X) held runs through the opening at one box a frame.
  ASSERT_TRUE(Press(game, "x", "x", [&] { return trace([](const JsonValue& f) { return f["screen"].text == "stage"; }); },
        "the opening did not end"));
  Picture firstLeader;
  ASSERT_TRUE(game.WaitForPicture("stage", ShowsHud, &firstLeader)) << "no HUD over the stage";
  const JsonValue start = Frame(game.LastTraceLine());
  EXPECT_EQ(start["stage"].Int(), 1);
  EXPECT_EQ(start["difficulty"].Int(), 2);

  // Walk right, then fire.
  const double startX = start["player"]["x"].number;
  ASSERT_TRUE(Press(game, "Right", "right",
        [&] { return trace([&](const JsonValue& f) { return f["player"]["x"].number >= startX + 48; }); },
        "the heroine did not walk right"));
  ASSERT_TRUE(Press(game, "z", "z", [&] { return trace([](const JsonValue& f) { return f["pools"]["playerShots"].Int() > 0; }); },
        "no shots"));
  ASSERT_TRUE(game.WaitForPicture("fight", ShowsHud)) << "no HUD while firing";

  // The pause menu.
  ASSERT_TRUE(Press(game, "space", "space", [&] { return trace([](const JsonValue& f) { return f["pauseOpen"].Int() == 1; }); },
        "the pause menu did not open"));
  ASSERT_TRUE(game.WaitForPicture("pause", ShowsPausePanel)) << "no pause panel";

  // "CHAGE ORDER": the new order Brisa, Ozelle, Tansy. Each pick shows her icon in the next row of
  // the "NEW ORDER" panel.
  auto inMenu = [&](int id, int row) {
    return trace([=](const JsonValue& f) {
      return f.Has("menu") && f["menu"]["id"].Int() == id && f["menu"]["row"].Int() == row;
    });
  };
  ASSERT_TRUE(Press(game, "z", "z", [&] { return inMenu(11, 1); }, "the order menu did not open"));
  Picture noPicks;
  ASSERT_TRUE(game.WaitForPicture("order_menu", ShowsOrderMenu, &noPicks)) << "no order menu";
  struct Step {
    const char* key;
    const char* word;
    int row;  // the cursor's row after the key, 0 for a pick
  };
  const Step steps[] = {{"Down", "down", 2}, {"z", "z", 0}, {"Up", "up", 1}, {"z", "z", 0},
                        {"Down", "down", 2}, {"Down", "down", 3}, {"z", "z", 0}};
  int picks = 0;
  for (const Step& step : steps) {
    if (step.row != 0) {
      ASSERT_TRUE(Press(game, step.key, step.word, [&] { return inMenu(11, step.row); }, "the cursor did not move"));
      continue;
    }
    const int top = 288 + 32 * picks;
    ASSERT_TRUE(Press(game, step.key, step.word,
          [&] {
            return game.WaitForPicture("order_pick", [&](const Picture& p) {
              return ShowsOrderMenu(p) && Differing(p, noPicks, 96, top, 32, 32) > 150;
            });
          },
          "pick " + std::to_string(picks + 1) + " did not appear"));
    ++picks;
  }
  // "CHOICE OK!!" applies the order and goes back to the pause menu.
  ASSERT_TRUE(Press(game, "z", "z",
        [&] {
          return trace([](const JsonValue& f) {
            return f["pauseOpen"].Int() == 1 && f.Has("menu") && f["menu"]["id"].Int() == 1 &&
                   f["partyOrder"][0].Int() == 2 && f["partyOrder"][1].Int() == 1 && f["partyOrder"][2].Int() == 3;
          });
        },
        "the new order was not applied"));

  // Lock (X) closes the pause menu; the new leader's face is in the HUD.
  ASSERT_TRUE(Press(game, "x", "x", [&] { return trace([](const JsonValue& f) { return f["pauseOpen"].Int() == 0; }); },
        "the pause menu did not close"));
  ASSERT_TRUE(game.WaitForPicture("new_leader", [&](const Picture& p) {
    return ShowsStageWithoutPanel(p) && Differing(p, firstLeader, 10, 10, 80, 80) > 1500;
  })) << "the HUD does not show the new leader";

  // Escape ends the game normally.
  ASSERT_TRUE(game.KeyDown("Escape", "esc") || !game.Running());
  EXPECT_EQ(game.WaitForEnd(), 0) << game.Log();
}

}  // namespace

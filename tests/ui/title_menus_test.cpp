// The title and the difficulty select: the cursor and its wrap, the press edges and latches,
// the scroll and blink counters, Escape, and the start of a game.
#include <initializer_list>

#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "assets/sound_table.h"
#include "input/input_state.h"
#include "support/headless_platform.h"
#include "ui/difficulty_select.h"
#include "ui/frame.h"
#include "ui/title_drawing.h"
#include "ui/title_screen.h"

namespace {

// Exactly these buttons are held.
void Hold(std::initializer_list<int> buttons) {
  for (int& held : input.held) held = 0;
  for (const int button : buttons) input.held[button] = 1;
}

class TitleMenuTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    offscreenTarget = CreateRenderTarget(640, 480, 0);
    run = RunState{};
    run.scene = SceneId::Title;
    ResetInput();
    titleDone = 0;
  }

  // A press in one frame and its release in the next; true when the title's loop would end.
  bool PressOnTitle(TitleMenu& menu, int button) {
    Hold({button});
    const bool leave = HandleTitleInput(menu);
    Hold({});
    return HandleTitleInput(menu) || leave;
  }
  bool PressOnSelect(DifficultySelect& select, int button) {
    Hold({button});
    if (HandleDifficultySelectInput(select)) return true;
    Hold({});
    return HandleDifficultySelectInput(select);
  }

  // Runs the title scene on a script of held keys, at most `frames` frames.
  void RunTitleOnScript(const std::string& script, int frames) {
    ShutdownPlatform();
    PlatformRunOptions options;
    std::string error;
    ASSERT_TRUE(ParseInputScript(script, options.inputScript, error)) << error;
    options.useInputScript = true;
    options.maxFrames = frames;
    StartPlatform(options);
    offscreenTarget = CreateRenderTarget(640, 480, 0);
    RunTitleScreen();
  }
};

TEST_F(TitleMenuTest, EntryRestartsTheScrollRequestsTheMusicAndLatchesFire) {
  titleScroll = 300;
  StartTitleScreen();
  EXPECT_EQ(titleScroll, 0);
  EXPECT_EQ(currentMusic, MusicId::Title);
  EXPECT_EQ(currentScreen, Screen::Title);

  // A Fire still held from the previous scene does nothing until released and pressed again.
  TitleMenu menu;
  Hold({Button::Fire});
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(HandleTitleInput(menu));
  EXPECT_EQ(menu.level, 0);
  Hold({});
  EXPECT_FALSE(HandleTitleInput(menu));
  EXPECT_FALSE(PressOnTitle(menu, Button::Fire));
  EXPECT_EQ(menu.level, 1);
  EXPECT_EQ(menu.pageKind[1], TitlePage::MainMenu);
  EXPECT_EQ(menu.row[1], 1);
}

TEST_F(TitleMenuTest, UpAndDownWrapOnEachPage) {
  TitleMenu menu;
  AdvanceTitleFrame(menu);
  for (const int button : {Button::Up, Button::Down}) {
    PressOnTitle(menu, button);
    EXPECT_EQ(menu.row[0], 1) << "the press-start page has one row";
  }
  PressOnTitle(menu, Button::Fire);
  AdvanceTitleFrame(menu);
  PressOnTitle(menu, Button::Down);
  EXPECT_EQ(menu.row[1], 2);
  PressOnTitle(menu, Button::Down);
  EXPECT_EQ(menu.row[1], 1) << "Down twice comes back to ARCADE MODE";
  PressOnTitle(menu, Button::Up);
  EXPECT_EQ(menu.row[1], 2) << "Up from ARCADE MODE goes to KEY CONFIG";

  // A held button moves the cursor once.
  Hold({Button::Down});
  for (int frame = 0; frame < 5; ++frame) HandleTitleInput(menu);
  EXPECT_EQ(menu.row[1], 1);
}

TEST_F(TitleMenuTest, LockDoesNothingOnTheTitle) {
  TitleMenu menu;
  PressOnTitle(menu, Button::Fire);
  EXPECT_FALSE(PressOnTitle(menu, Button::Lock));
  EXPECT_EQ(menu.level, 1);
  EXPECT_EQ(run.scene, SceneId::Title);
}

TEST_F(TitleMenuTest, TheScrollAndTheBlinkWrap) {
  TitleMenu menu;
  titleScroll = 0;
  int shown = 0;
  for (int frame = 0; frame < 60; ++frame) {
    if (frame < 30) {
      EXPECT_EQ(menu.blinkCounter / 30, 0) << frame;  // visible first
    }
    if (menu.blinkCounter / 30 == 0) ++shown;
    AdvanceTitleFrame(menu);
  }
  EXPECT_EQ(shown, 30);
  EXPECT_EQ(menu.blinkCounter, 0);
  for (int frame = 60; frame < 512; ++frame) AdvanceTitleFrame(menu);
  EXPECT_EQ(titleScroll, 0) << "512 frames bring the background back";
  AdvanceTitleFrame(menu);
  EXPECT_EQ(titleScroll, 1);
}

TEST_F(TitleMenuTest, EscapeQuitsFromTheTitleAndTheDifficultySelect) {
  TitleMenu menu;
  Hold({Button::Escape});
  EXPECT_TRUE(HandleTitleInput(menu));
  EXPECT_EQ(run.scene, SceneId::Quit);

  run.scene = SceneId::Title;
  DifficultySelect select;
  titleDone = 0;
  Hold({Button::Escape});
  EXPECT_TRUE(HandleDifficultySelectInput(select));
  EXPECT_EQ(run.scene, SceneId::Quit);
  EXPECT_EQ(titleDone, 0);
}

TEST_F(TitleMenuTest, FireOnARowChoosesThatDifficultyAndTheStage) {
  struct Case {
    std::initializer_list<int> moves;
    int difficulty;
  };
  const Case cases[] = {
      {{}, 1},
      {{Button::Down}, 2},
      {{Button::Down, Button::Down}, 3},
      {{Button::Down, Button::Down, Button::Down}, 1},  // past the last row back to the first
      {{Button::Up}, 3},
      {{Button::Up, Button::Up}, 2},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.difficulty);
    run = RunState{};
    run.scene = SceneId::Title;
    DifficultySelect select;
    for (const int move : test.moves) EXPECT_FALSE(PressOnSelect(select, move));
    EXPECT_EQ(run.difficulty, 0);
    EXPECT_TRUE(PressOnSelect(select, Button::Fire));
    EXPECT_EQ(run.difficulty, test.difficulty);
    EXPECT_EQ(run.scene, SceneId::Stage);
    EXPECT_EQ(titleDone, 0);
    // The new-game reset that follows is the scene machine's (tests/app/scene_machine_test.cpp).
  }
}

TEST_F(TitleMenuTest, TheFireThatOpenedTheSelectMustBeReleasedFirst) {
  DifficultySelect select;
  input.latch[Button::Fire] = 1;
  Hold({Button::Fire});
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(HandleDifficultySelectInput(select));
  EXPECT_EQ(run.scene, SceneId::Title);
  Hold({});
  EXPECT_FALSE(HandleDifficultySelectInput(select));
  EXPECT_TRUE(PressOnSelect(select, Button::Fire));
  EXPECT_EQ(run.scene, SceneId::Stage);
}

TEST_F(TitleMenuTest, LockBacksOutOfTheSelectWithoutAGame) {
  DifficultySelect select;
  PressOnSelect(select, Button::Down);
  EXPECT_TRUE(PressOnSelect(select, Button::Lock));
  EXPECT_EQ(run.scene, SceneId::Title);
  EXPECT_EQ(run.difficulty, 0);
  EXPECT_EQ(titleDone, 0);
}

TEST_F(TitleMenuTest, TheScriptedMenusStartAHardGame) {
  // Fire on the press-start page, Fire on ARCADE MODE, Down to HARD, Fire.
  RunTitleOnScript("2 z\n4\n6 z\n8\n10 down\n12\n14 z\n16\n", 100);
  EXPECT_EQ(run.scene, SceneId::Stage);
  EXPECT_EQ(run.difficulty, 2);
  EXPECT_EQ(PresentedFrameCount(), 14);
  EXPECT_EQ(titleDone, 0);
}

TEST_F(TitleMenuTest, BackingOutWithLockEndsTheTitleAndTheNextEntryStartsAfresh) {
  RunTitleOnScript("2 z\n4\n6 z\n8\n10 x\n12\n", 100);
  EXPECT_EQ(PresentedFrameCount(), 10);
  EXPECT_EQ(run.scene, SceneId::Title);
  EXPECT_EQ(titleDone, 0);
  EXPECT_EQ(titleScroll, 10) << "the title and the select each scrolled";
  StartTitleScreen();
  EXPECT_EQ(titleScroll, 0);
}

TEST_F(TitleMenuTest, TheKeyConfigurationReturnsToTheMainMenu) {
  // Down to KEY CONFIG, Fire, then Up to EXIT and Lock: back on the main menu at KEY CONFIG,
  // where Escape ends the program.
  RunTitleOnScript("2 z\n4\n6 down\n8\n10 z\n12\n14 up\n16\n18 x\n20\n22 esc\n", 100);
  EXPECT_EQ(PresentedFrameCount(), 22);
  EXPECT_EQ(run.scene, SceneId::Quit);
  EXPECT_EQ(run.quitRequested, 0) << "Escape on the title does not set the quit request";
}

}  // namespace

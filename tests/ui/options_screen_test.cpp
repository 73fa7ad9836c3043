// The options screen's input: the cursor, the values each row changes, a key chosen for an action
// (and the keys that cannot be), the defaults again, the controls page, and the ways out.
#include <initializer_list>
#include <string>
#include <vector>

#include "ui/frame.h"
#include "app/state/run_state.h"
#include "assets/volume_levels.h"
#include "input/input_state.h"
#include "input/key_bindings.h"
#include "support/headless_platform.h"
#include "ui/controls_page.h"
#include "ui/options_screen.h"
#include "ui/settings.h"
#include "ui/story_language.h"
#include "ui/text_encoding.h"

namespace {

// Tests compare key labels, as stored in settings.keys, never raw key codes.
int Key(const char* name) { return KeyLabelFromName(name); }

void Hold(std::initializer_list<int> buttons) {
  // All held slots are cleared first, so a frame holds exactly the buttons listed.
  for (int& held : input.held) held = 0;
  for (const int button : buttons) input.held[button] = 1;
}

int RowOf(int kind, int action = -1) {
  // Row numbers start at 1, so the 0 returned when no row matches is never a real row; non-key
  // rows are matched with the default action of -1.
  int number = 1;
  for (const OptionsRow& row : OptionsRows()) {
    if (row.kind == kind && row.action == action) return number;
    ++number;
  }
  return 0;
}

class OptionsScreenTest : public HeadlessPlatformTest {
 protected:
  void SetUp() override {
    HeadlessPlatformTest::SetUp();
    run = RunState{};
    run.scene = SceneId::Title;
    // The input, the settings and the keys in force are reset together, so settings.keys and the
    // bound keys agree at the start of each test.
    ResetInput();
    settings = DefaultSettings();
    ApplySoundAndKeySettings(settings);
  }
  void TearDown() override {
    // Display mode, window size and volume are global and changed by several tests, so they go
    // back to the defaults after each one.
    settings = DefaultSettings();
    ApplyDisplaySettings(settings);
    SetVolumeLevels(10, 10);
    HeadlessPlatformTest::TearDown();
  }

  // A press of the buttons in one frame and nothing in the next.
  void Press(std::initializer_list<int> buttons, OptionsFrameKeys keys = {}) {
    Hold(buttons);
    // A keyboard key or the options key reaches the screen only in the first frame; the release
    // frame carries none.
    HandleOptionsInput(screen_, keys);
    Hold({});
    HandleOptionsInput(screen_, {});
  }
  // A key pressed on the keyboard: its label, and the logical button it is now (if any) held.
  void PressKey(const char* name, std::initializer_list<int> buttons = {}) { Press(buttons, {Key(name), false}); }
  // The options key with no keyboard label.
  void PressOptionsKey() { Press({}, {0, true}); }

  OptionsScreen screen_;
};

TEST_F(OptionsScreenTest, TheCursorWrapsAroundTheRows) {
  const int last = static_cast<int>(OptionsRows().size());
  // The loop below relies on BACK being the last row, since Up from row 1 has to land on it.
  EXPECT_EQ(OptionsRows()[last - 1].kind, OptionsRowKind::Back);
  struct Case {
    int from;
    int button;
    int to;
  };
  // Up from row 1 wraps to the last row and Down from the last row wraps to row 1; the other two
  // move by one.
  const Case cases[] = {{1, Button::Down, 2}, {1, Button::Up, last}, {last, Button::Down, 1}, {5, Button::Up, 4}};
  for (const Case& entry : cases) {
    screen_.row = entry.from;
    Press({entry.button});
    EXPECT_EQ(screen_.row, entry.to) << entry.from;
  }
}

TEST_F(OptionsScreenTest, LeftAndRightChangeTheValueOfTheCursorsRow) {
  struct Case {
    const char* what;
    int kind;
    void (*before)(Settings&);
    int button;
    int presses;
    void (*expected)(Settings&);
  };
  // Default music is 10, so seven Lefts reach 3; 9 plus three Rights stops at 10 and 1 minus four
  // Lefts stops at 0. From x2, two Rights give x3 and then full screen, which keeps windowScale 3.
  // Left from the default wraps back to full screen, and Right from full screen returns to the
  // default size. Two Lefts on Scaling come back to the default, so it has two values.
  const Case cases[] = {
      {"music down", OptionsRowKind::MusicVolume, [](Settings&) {}, Button::Left, 7,
       [](Settings& s) { s.musicVolume = 3; }},
      {"music stops at 10", OptionsRowKind::MusicVolume, [](Settings& s) { s.musicVolume = 9; }, Button::Right, 3,
       [](Settings& s) { s.musicVolume = 10; }},
      {"sound stops at 0", OptionsRowKind::SoundVolume, [](Settings& s) { s.soundVolume = 1; }, Button::Left, 4,
       [](Settings& s) { s.soundVolume = 0; }},
      // Headless, every window size fits: x1, x2, x3, then full screen, then x1 again.
      {"display forward", OptionsRowKind::Display, [](Settings&) {}, Button::Right, 2,
       [](Settings& s) { s.windowScale = 3; }},
      {"display to full screen", OptionsRowKind::Display, [](Settings& s) { s.windowScale = 2; }, Button::Right, 2,
       [](Settings& s) {
         s.windowScale = 3;
         s.fullscreen = 1;
       }},
      {"display back to full screen", OptionsRowKind::Display, [](Settings&) {}, Button::Left, 1,
       [](Settings& s) { s.fullscreen = 1; }},
      {"display round", OptionsRowKind::Display, [](Settings& s) { s.fullscreen = 1; }, Button::Right, 1,
       [](Settings& s) { s.fullscreen = 0; }},
      {"scaling", OptionsRowKind::Scaling, [](Settings&) {}, Button::Right, 1, [](Settings& s) { s.fillScaling = 1; }},
      {"scaling back", OptionsRowKind::Scaling, [](Settings&) {}, Button::Left, 2, [](Settings&) {}},
      // From Japanese: English, then round to Japanese again; Left goes the other way.
      {"language forward", OptionsRowKind::Language, [](Settings&) {}, Button::Right, 1,
       [](Settings& s) { s.language = "en"; }},
      {"language round", OptionsRowKind::Language, [](Settings&) {}, Button::Right, 2,
       [](Settings& s) { s.language = "ja"; }},
      {"language back", OptionsRowKind::Language, [](Settings&) {}, Button::Left, 1,
       [](Settings& s) { s.language = "en"; }},
      {"a key row has no value to change", -1, [](Settings&) {}, Button::Right, 1, [](Settings&) {}},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    settings = DefaultSettings();
    // The language is set before each case's changes, so every language case starts from Japanese.
    SetStoryLanguage(kJapanese);
    entry.before(settings);
    ApplyDisplaySettings(settings);
    ApplySoundAndKeySettings(settings);
    // Expected starts as the settings after the case's changes, so only the fields the expected
    // function sets may differ after the presses.
    Settings expected = settings;
    entry.expected(expected);
    screen_ = OptionsScreen{};
    // Kind -1 stands for Fire's key row, where Left and Right have nothing to change.
    screen_.row = entry.kind == -1 ? RowOf(OptionsRowKind::Key, BoundAction::Fire) : RowOf(entry.kind);
    for (int press = 0; press < entry.presses; ++press) Press({entry.button});
    EXPECT_EQ(settings, expected);
    EXPECT_EQ(screen_.done, 0);
    // What the settings say is what the game does at once.
    EXPECT_EQ(volumeLevels.music, settings.musicVolume);
    EXPECT_EQ(volumeLevels.sound, settings.soundVolume);
    EXPECT_EQ(IsFullscreen(), settings.fullscreen);
    EXPECT_EQ(WindowScale(), settings.windowScale);
    // An empty language setting means Japanese.
    EXPECT_EQ(CurrentStoryLanguage(), settings.language.empty() ? kJapanese : settings.language);
  }
  // The story language is global and TearDown does not reset it, so it is put back here.
  SetStoryLanguage(kJapanese);
}

TEST_F(OptionsScreenTest, FireOnAKeyRowWaitsForAKeyAndAKeyTakenElsewhereSwaps) {
  struct Case {
    const char* what;
    int action;
    const char* key;
    int fireAfter;  // the key label of Fire afterwards ...
    const char* fireKey;
    int otherAction;  // ... and of another action
    const char* otherKey;
  };
  // The default keys are Z for Fire and X for Lock: a free J just replaces Z, X taken from Lock
  // gives Lock Fire's old Z, and Z taken for Up gives Fire Up's old key.
  const Case cases[] = {
      {"a free key", BoundAction::Fire, "J", 0, "J", BoundAction::Lock, "X"},
      {"Lock's key", BoundAction::Fire, "X", 0, "X", BoundAction::Lock, "Z"},
      {"Fire's key for Up", BoundAction::Up, "Z", 0, "Up", BoundAction::Up, "Z"},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    settings = DefaultSettings();
    ApplySoundAndKeySettings(settings);
    screen_ = OptionsScreen{};
    screen_.row = RowOf(OptionsRowKind::Key, entry.action);
    Press({Button::Fire});
    // Fire on a key row starts waiting for a key instead of changing anything.
    EXPECT_EQ(screen_.capturing, 1);
    Press({Button::Down});  // the cursor stays while waiting: Down is a key like any other
    EXPECT_EQ(screen_.row, RowOf(OptionsRowKind::Key, entry.action));
    PressKey(entry.key);
    EXPECT_EQ(screen_.capturing, 0);
    EXPECT_EQ(settings.keys.label[BoundAction::Fire], Key(entry.fireKey));
    EXPECT_EQ(settings.keys.label[entry.otherAction], Key(entry.otherKey));
    // The bound action's key code changes as well, so the new key works at once and not only after
    // saving.
    EXPECT_EQ(KeyLabelOfKeyCode(kBoundActions[BoundAction::Fire].keyCode), Key(entry.fireKey)) << "in force at once";
  }
}

// The key just chosen is still down, and may now be an action's: it acts only once pressed again.
TEST_F(OptionsScreenTest, TheKeyJustChosenActsOnlyWhenPressedAgain) {
  screen_.row = RowOf(OptionsRowKind::Key, BoundAction::Lock);
  // Fire on Lock's row starts waiting for a key.
  Press({Button::Fire});
  Hold({Button::Fire});  // "Z" is pressed for Lock: until now Z was Fire's key
  // The swap gives Fire the X that Lock had and gives Lock the Z.
  HandleOptionsInput(screen_, {Key("Z"), false});
  EXPECT_EQ(screen_.capturing, 0);
  Hold({Button::Lock});  // still down, and now Lock's
  // Lock is held only because Z was never released; it has not been pressed again since the
  // choice.
  HandleOptionsInput(screen_, {});
  EXPECT_EQ(screen_.done, 0) << "Lock (back) held over from the choice";
  EXPECT_EQ(screen_.capturing, 0);
  Hold({});
  // The release frame lets the next Lock count as a new press, and that one leaves the screen.
  HandleOptionsInput(screen_, {});
  Press({Button::Lock});
  EXPECT_EQ(screen_.done, 1);
}

TEST_F(OptionsScreenTest, KeysWithAJobOfTheirOwnAreRefusedAndWaitingCanBeGivenUp) {
  const int fireRow = RowOf(OptionsRowKind::Key, BoundAction::Fire);
  // These are the keys the controls page lists for full screen, screenshot and options.
  for (const char* reserved : {"F11", "F12", "F1"}) {
    ResetInput();
    screen_ = OptionsScreen{};
    screen_.row = fireRow;
    Press({Button::Fire});
    PressKey(reserved);
    EXPECT_EQ(screen_.capturing, 1) << reserved << " is refused; the row still waits";
    // A refused key changes no binding and does not end the wait.
    EXPECT_EQ(settings.keys, DefaultKeyBindings()) << reserved;
  }
  struct Way {
    const char* what;
    std::initializer_list<int> buttons;
    OptionsFrameKeys keys;
  };
  // Outside a wait, Escape quits the game, Lock leaves and the options key leaves; while waiting,
  // each of these only ends the wait.
  const Way ways[] = {
      {"Escape", {Button::Escape}, {0, false}},
      {"Escape from the keyboard", {Button::Escape}, {27, false}},
      {"the options key", {}, {0, true}},
      {"the pad's back button", {Button::Lock}, {0, false}},
  };
  for (const Way& way : ways) {
    ResetInput();
    screen_ = OptionsScreen{};
    screen_.row = fireRow;
    Press({Button::Fire});
    Press(way.buttons, way.keys);
    EXPECT_EQ(screen_.capturing, 0) << way.what;
    EXPECT_EQ(screen_.done, 0) << way.what;
    EXPECT_EQ(run.quitRequested, 0) << way.what << ": giving up waiting does not leave the game";
    EXPECT_EQ(settings.keys, DefaultKeyBindings()) << way.what;
  }
}

TEST_F(OptionsScreenTest, ResetToDefaultsBringsTheKeysBackAndNothingElse) {
  // Keys and a volume are both changed here, to show that the reset restores only the keys.
  BindKey(settings.keys, BoundAction::Fire, Key("J"));
  BindKey(settings.keys, BoundAction::Left, Key("A"));
  settings.musicVolume = 2;
  ApplySoundAndKeySettings(settings);
  screen_.row = RowOf(OptionsRowKind::ResetKeys);
  Press({Button::Fire});
  EXPECT_EQ(settings.keys, DefaultKeyBindings());
  EXPECT_EQ(settings.musicVolume, 2);
  // The default Fire key is in force again at once, not just in the settings.
  EXPECT_EQ(KeyLabelOfKeyCode(kBoundActions[BoundAction::Fire].keyCode), Key("Z"));
}

TEST_F(OptionsScreenTest, TheWaysOutAndTheControlsPage) {
  struct Case {
    const char* what;
    int row;
    std::initializer_list<int> buttons;
    bool optionsKey;
    int page;  // afterwards
    int done;
    int quit;
  };
  const int controls = RowOf(OptionsRowKind::Controls);
  const int back = RowOf(OptionsRowKind::Back);
  // Pause has no effect on this screen, and Fire on CONTROLS opens the page without leaving.
  const Case cases[] = {
      {"Fire on BACK", back, {Button::Fire}, false, OptionsPage::Options, 1, 0},
      {"Lock anywhere", 1, {Button::Lock}, false, OptionsPage::Options, 1, 0},
      {"the options key", 3, {}, true, OptionsPage::Options, 1, 0},
      {"Escape leaves the game", 3, {Button::Escape}, false, OptionsPage::Options, 1, 1},
      {"Pause does nothing here", 3, {Button::Pause}, false, OptionsPage::Options, 0, 0},
      {"Fire on CONTROLS", controls, {Button::Fire}, false, OptionsPage::Controls, 0, 0},
  };
  for (const Case& entry : cases) {
    screen_ = OptionsScreen{};
    screen_.row = entry.row;
    // The Escape case sets quitRequested, so it is cleared before every case.
    run.quitRequested = 0;
    Press(entry.buttons, {0, entry.optionsKey});
    EXPECT_EQ(screen_.page, entry.page) << entry.what;
    EXPECT_EQ(screen_.done, entry.done) << entry.what;
    EXPECT_EQ(run.quitRequested, entry.quit) << entry.what;
  }
  // From the controls page Fire or Lock lead back to the options, the options key out of both.
  for (const int button : {Button::Fire, Button::Lock}) {
    screen_ = OptionsScreen{};
    screen_.row = controls;
    screen_.page = OptionsPage::Controls;
    Press({button});
    EXPECT_EQ(screen_.page, OptionsPage::Options);
    // Going back from the controls page leaves the cursor on the CONTROLS row it was opened from.
    EXPECT_EQ(screen_.row, controls);
    EXPECT_EQ(screen_.done, 0);
  }
  screen_.page = OptionsPage::Controls;
  // The options key leaves straight from the controls page, without going back to the options
  // first.
  PressOptionsKey();
  EXPECT_EQ(screen_.done, 1);
}

TEST_F(OptionsScreenTest, TheControlsPageShowsTheKeysAndPadButtonsInForce) {
  BindKey(settings.keys, BoundAction::Fire, Key("J"));
  BindKey(settings.keys, BoundAction::Lock, Key("Left Shift"));
  // Pad number 9 appears on the page as BUTTON 5, four below the stored number.
  input.padButton[Button::Lock] = 9;
  const std::vector<ControlsLine> lines = ControlsLines();
  ASSERT_GE(lines.size(), 15u);
  auto find = [&](const std::string& action) {
    for (const ControlsLine& line : lines) {
      if (line.action == action) return line;
    }
    // An empty line is returned after the failure, so the comparisons go on running and name every
    // line that is missing.
    ADD_FAILURE() << "no line for " << action;
    return ControlsLine{};
  };
  EXPECT_EQ(find("FIRE").keyboard, "J");
  EXPECT_EQ(find("FIRE").pad, "BUTTON 1");
  EXPECT_EQ(find("LOCK").keyboard, "LEFT SHIFT");
  EXPECT_EQ(find("LOCK").pad, "BUTTON 5");
  EXPECT_EQ(find("SWITCH").pad, "BUTTON 3");
  EXPECT_EQ(find("PAUSE").keyboard, "SPACE");
  EXPECT_EQ(find("UP").keyboard, "UP");
  EXPECT_EQ(find("UP").pad, "D-PAD, STICK");
  EXPECT_EQ(find("QUIT").keyboard, "ESCAPE");
  EXPECT_EQ(find("FULL SCREEN").keyboard, "F11, ALT+ENTER");
  EXPECT_EQ(find("SCREENSHOT").keyboard, "F12");
  EXPECT_EQ(find("OPTIONS").keyboard, "F1");
  // The hint before BACK names Lock's key and button as bound above, so it follows the bindings.
  EXPECT_EQ(lines[lines.size() - 2].action, "HOLD LEFT SHIFT (BUTTON 5) TO HURRY THE STORY");
  EXPECT_EQ(lines.back().action, "BACK");
}

}  // namespace

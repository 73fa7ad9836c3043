// The settings file's lines: what each one sets, what a line that cannot be used costs (only
// itself), keys named twice, whole files that are no settings file, and the text the game writes.
#include "ui/settings_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"

namespace {

// Turns a key name into the stored label, so each expected binding is built through the same name
// lookup the parser must use for that name.
int Key(const char* name) { return KeyLabelFromName(name); }

// Starts from DefaultSettings, so a case's expectation is a change from the defaults, and a line
// that fails leaves its setting at the default.
struct Parsed {
  Settings settings = DefaultSettings();
  std::vector<SettingsLineProblem> problems;
};

// ParseSettingsText fills the settings and the problem list in place; a fresh Parsed per call
// keeps one case from leaking into the next.
Parsed Parse(const std::string& text) {
  Parsed parsed;
  ParseSettingsText(text, parsed.settings, parsed.problems);
  return parsed;
}

TEST(SettingsTextTest, EachLineSetsItsSettingAndABadLineCostsOnlyItself) {
  struct Case {
    const char* what;
    std::string text;
    void (*change)(Settings&);  // from the defaults to the expected settings
    std::vector<int> problemLines;
  };
  const Case cases[] = {
      {"empty", "", [](Settings&) {}, {}},
      {"comments and blank lines", "# hello\n\n   \n# music_volume = 1\n", [](Settings&) {}, {}},
      {"every setting",
       "music_volume = 3\nsound_volume=0\ndisplay = fullscreen\nwindow_scale = 2\nscaling = fill\nkey_fire = J\n",
       [](Settings& s) {
         s.musicVolume = 3;
         s.soundVolume = 0;
         // display and scaling are stored as 0 or 1 in integer fields; fullscreen and fill are the
         // 1 values.
         s.fullscreen = 1;
         s.windowScale = 2;
         s.fillScaling = 1;
         s.keys.label[BoundAction::Fire] = Key("J");
       },
       {}},
      {"spaces, tabs, carriage returns and capitals",
       "  MUSIC_VOLUME\t=\t4 \r\nDisplay = Window\r\nscaling = SHARP\r\nkey_up = w\r\n",
       [](Settings& s) {
         // Names and keywords match in any case, and 'w' gives the same label as 'W'; Window and
         // SHARP change nothing because they equal the defaults.
         s.musicVolume = 4;
         s.keys.label[BoundAction::Up] = Key("W");
       },
       {}},
      // Any well-formed code is kept: whether the story has it is decided at start-up.
      {"languages", "language = en\n", [](Settings& s) { s.language = "en"; }, {}},
      {"a language with a region", "language = pt_BR\n", [](Settings& s) { s.language = "pt_BR"; }, {}},
      {"languages that are no codes", "language = English\nlanguage = e\nlanguage = en-US\nlanguage = EN\n",
       [](Settings&) {}, {1, 2, 3, 4}},
      {"unknown names", "colour = red\nmusic_volume = 2\nkey_jump = J\n", [](Settings& s) { s.musicVolume = 2; },
       {1, 3}},
      {"values out of range",
       "music_volume = 11\nsound_volume = -1\nwindow_scale = 4\nwindow_scale = 0\nmusic_volume = 5\n",
       [](Settings& s) { s.musicVolume = 5; }, {1, 2, 3, 4}},
      {"values that are not values",
       "music_volume = loud\nsound_volume = 3.5\ndisplay = big\nscaling = blurry\nsound_volume =\n",
       [](Settings&) {}, {1, 2, 3, 4, 5}},
      {"a line without =", "music_volume 3\nsound_volume = 4\n", [](Settings& s) { s.soundVolume = 4; }, {1}},
      {"a setting twice: the first counts", "music_volume = 1\nmusic_volume = 9\n",
       [](Settings& s) { s.musicVolume = 1; }, {2}},
      {"keys that keep their jobs or do not exist", "key_fire = Escape\nkey_lock = F11\nkey_pause = Nope\n",
       [](Settings&) {}, {1, 2, 3}},
      // The key named second for Fire's key is refused; Lock keeps a key of its own (Fire's old Z).
      {"a key bound twice", "key_fire = X\nkey_lock = X\n",
       [](Settings& s) {
         s.keys.label[BoundAction::Fire] = Key("X");
         s.keys.label[BoundAction::Lock] = Key("Z");
       },
       {2}},
      {"a default key taken by another action", "key_pause = Up\n",
       [](Settings& s) {
         // Binding Pause to Up's default key hands Pause's previous key, Space, to the Up action
         // and counts as no problem.
         s.keys.label[BoundAction::Pause] = Key("Up");
         s.keys.label[BoundAction::Up] = Key("Space");
       },
       {}},
      {"a key named after it was swapped away", "key_pause = Up\nkey_up = Down\n",
       [](Settings& s) {
         s.keys.label[BoundAction::Pause] = Key("Up");
         s.keys.label[BoundAction::Up] = Key("Down");
         s.keys.label[BoundAction::Down] = Key("Space");
       },
       {}},
  };
  for (const Case& entry : cases) {
    SCOPED_TRACE(entry.what);
    // Built like the parse, from defaults then the change, so every field a case does not mention
    // must come out of parsing untouched.
    Settings expected = DefaultSettings();
    entry.change(expected);
    const Parsed parsed = Parse(entry.text);
    EXPECT_EQ(parsed.settings, expected);
    std::vector<int> lines;
    for (const SettingsLineProblem& problem : parsed.problems) {
      lines.push_back(problem.line);
      // Each message is non-empty and one line long, so it fits a single row wherever it is shown.
      EXPECT_FALSE(problem.what.empty());
      EXPECT_EQ(problem.what.find('\n'), std::string::npos) << problem.what;
    }
    // Comparing the whole list checks order as well as that no line is reported twice or left out.
    EXPECT_EQ(lines, entry.problemLines);
  }
}

// Only the last problem is checked; in every case the line at fault is the last one.
TEST(SettingsTextTest, AProblemNamesWhatIsWrong) {
  struct Case {
    std::string text;
    const char* mentions;
  };
  const Case cases[] = {
      {"colour = red\n", "colour"},
      {"music_volume = 11\n", "0 to 10"},
      {"display = big\n", "window or fullscreen"},
      {"key_lock = Z\nkey_fire = Z\n", "already the key of lock"},
      {"key_fire = Nope\n", "no key is named \"Nope\""},
      {"key_fire = " + std::string(200, 'q') + "\n", "..."},
      {"music_volume = \x01\x02\n", "\"??\""},
  };
  for (const Case& entry : cases) {
    const Parsed parsed = Parse(entry.text);
    ASSERT_FALSE(parsed.problems.empty()) << entry.text;
    EXPECT_NE(parsed.problems.back().what.find(entry.mentions), std::string::npos) << parsed.problems.back().what;
    EXPECT_LT(parsed.problems.back().what.size(), 120u);
  }
}

TEST(SettingsTextTest, BytesThatAreNoSettingsFileAreToldApart) {
  struct Case {
    const char* what;
    std::string text;
    bool damaged;
  };
  const Case cases[] = {
      {"plain text", "music_volume = 3\n", false},
      {"empty", "", false},
      {"UTF-8 key names", "key_fire = \xC3\xA9\n", false},
      {"a zero byte", std::string("music_volume = 3\n\0\n", 19), true},
      {"Latin-1, not UTF-8", "key_fire = \xE9\n", true},
      {"a cut UTF-8 character", "key_fire = \xC3", true},
      {"far too long", std::string(70 * 1024, '#'), true},
  };
  for (const Case& entry : cases) {
    EXPECT_EQ(!SettingsTextDamage(entry.text).empty(), entry.damaged) << entry.what;
  }
}

TEST(SettingsTextTest, WhatTheGameWritesReadsBackAsTheSameSettings) {
  Settings written = DefaultSettings();
  written.musicVolume = 3;
  written.soundVolume = 0;
  written.fullscreen = 1;
  written.windowScale = 3;
  written.fillScaling = 1;
  // BindKey gives each action its key as the game does, so any swap it makes is part of what must
  // read back the same.
  BindKey(written.keys, BoundAction::Fire, Key("J"));
  BindKey(written.keys, BoundAction::Pause, Key("Left"));
  BindKey(written.keys, BoundAction::Special, Key("Left Shift"));
  BindKey(written.keys, BoundAction::Switch, Key("\xC3\xA9"));
  written.language = "en";
  const std::string text = FormatSettingsText(written);
  // rfind at position 0 is a prefix test: the written text must begin with a comment line.
  EXPECT_EQ(text.rfind("# ", 0), 0u) << "a comment line first";
  EXPECT_NE(text.find("\nkey_fire = J\n"), std::string::npos) << text;
  EXPECT_NE(text.find("\nmusic_volume = 3\n"), std::string::npos) << text;
  const Parsed parsed = Parse(text);
  // The streamed message, and so front(), is evaluated only when the check fails, that is when the
  // list is not empty.
  EXPECT_TRUE(parsed.problems.empty()) << parsed.problems.front().what;
  EXPECT_EQ(parsed.settings, written);
  // The default display is written out as window even though it changes nothing.
  EXPECT_EQ(FormatSettingsText(DefaultSettings()).find("display = window\n") != std::string::npos, true);
  // A player who never chose a language leaves it to the locale.
  EXPECT_EQ(FormatSettingsText(DefaultSettings()).find("language"), std::string::npos);
}

}  // namespace

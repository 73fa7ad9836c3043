// Every text of the screens drawn at its place with the game's font, measured in pixels against the
// room it has: up to the text or the panel edge on its right, and above the next row below it.
#include <SDL.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "assets/game_font.h"
#include "player/roster.h"
#include "ui/controls_page.h"
#include "ui/dialogue_rows.h"
#include "ui/key_config.h"
#include "ui/key_names.h"
#include "ui/options_layout.h"
#include "ui/options_screen.h"
#include "ui/settings.h"
#include "ui/story_catalogue.h"
#include "ui/story_language.h"
#include "ui/story_script.h"
#include "ui/text_encoding.h"
#include "input/input_state.h"
#include "ui_fixture.h"

namespace {

struct TextPlace {
  std::string name;  // for the failure message
  int size;
  int gothicStyle;
  int popStyle;
  int x;
  int y;
  std::string text;  // Shift-JIS, as the game draws it
  int right;         // the first column the text must not reach
  int bottom;        // the first row the text must not reach
  bool utf8 = false;  // a translated story's row: UTF-8
};

// The lit pixels' extent after drawing the text white on black.
struct Extent {
  int left = -1;
  int right = -1;  // the rightmost lit column
  int bottom = -1;
};

class TextRoomTest : public HeadlessPlatformTest {
 protected:
  static Extent Measure(const TextPlace& place) {
    StartDrawingTarget();
    SelectGameFont(place.size, place.gothicStyle, place.popStyle);
    if (place.utf8) {
      DrawTextUtf8(place.x, place.y, place.text.c_str(), MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    } else {
      DrawText(place.x, place.y, place.text.c_str(), MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    }
    std::vector<std::uint32_t> pixels(640 * 480);
    EXPECT_EQ(SDL_RenderReadPixels(PlatformRenderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), 640 * 4), 0);
    Extent extent;
    for (int y = 0; y < 480; ++y) {
      for (int x = 0; x < 640; ++x) {
        if ((pixels[y * 640 + x] & 0xFFFFFFu) == 0) continue;
        if (extent.left < 0 || x < extent.left) extent.left = x;
        extent.right = std::max(extent.right, x);
        extent.bottom = std::max(extent.bottom, y);
      }
    }
    return extent;
  }

  static void ExpectFits(const std::vector<TextPlace>& places) {
    for (const TextPlace& place : places) {
      const Extent extent = Measure(place);
      ASSERT_GE(extent.right, 0) << place.name << ": nothing was drawn";
      EXPECT_LT(extent.right, place.right) << place.name << " runs to x = " << extent.right;
      EXPECT_LT(extent.bottom, place.bottom) << place.name << " runs down to y = " << extent.bottom;
    }
  }
};

TEST_F(TextRoomTest, TitleAndMenuTextsStayInsideTheirPanelsAndClearOfEachOther) {
  std::vector<TextPlace> places = {
      // The title picture's blinking line, centred under the logo.
      {"PUSH Z KEY START", 36, 19, 19, 160, 300, "PUSH Z KEY START", 480, 480},
      // Main menu panel (160, 280)-(480, 340).
      {"ARCADE MODE", 24, 2, 2, 180, 284, "ARCADE MODE", 480, 314},
      {"KEY CONFIG", 24, 2, 2, 180, 314, "KEY CONFIG", 480, 340},
      // Difficulty select: the heading over its subtitle, the rows in the panel (160, 210)-(480, 330).
      {"difficulty heading", 36, 0, 19, 220, 60, ShiftJis("難易度選択"), 640, 120},
      {"difficulty subtitle", 12, 0, 19, 180, 120, ShiftJis("ＳＥＬＥＣＴ　ＤＩＦＦＩＣＵＬＴＹ"), 640, 210},
      {"HARDEST", 24, 0, 2, 200, 300, ShiftJis("ＨＡＲＤＥＳＴ"), 480, 330},
      // Pause menu, end-game question and continue prompt: the panel (160, 176)-(480, 272).
      {"PAUSE", 24, 0, 2, 288, 180, "PAUSE", 480, 212},
      {"CHAGE ORDER", 24, 0, 2, 170, 212, "CHAGE ORDER", 480, 244},
      {"EXIT GAME", 24, 0, 2, 170, 244, "EXIT GAME", 480, 272},
      {"END GAME?", 24, 0, 2, 256, 180, "END GAME?", 480, 212},
      {"CONTINUE?", 24, 0, 2, 250, 180, "CONTINUE?", 480, 212},
      // Order menu panels (96, 96)-(288, 240) and (352, 96)-(544, 416).
      {"NOW ORDER", 20, 0, 2, 96, 96, "NOW ORDER", 288, 128},
      {"NEW ORDER", 20, 0, 2, 96, 256, "NEW ORDER", 288, 288},
      {"CHOICE OK!!", 20, 0, 2, 354, 384, "CHOICE OK!!", 544, 416},
  };
  for (int heroine = 1; heroine <= kHeroineCount; ++heroine) {
    const int y = 64 + 32 * heroine;
    places.push_back({HeroineName(heroine), 20, 0, 2, 384, y, HeroineName(heroine), 544, y + 32});
  }
  ExpectFits(places);
}

// Each label ends before the button number drawn at x = 420, which ends inside the panel. "EXIT"
// stands at y = 434, below the panel's edge at 430: that is where the layout puts it, so its room
// reaches the screen's foot.
TEST_F(TextRoomTest, KeyConfigurationLabelsEndBeforeTheirNumbers) {
  std::vector<TextPlace> places = {{"KEY SETTING", 24, 2, 2, 250, 244, "KEY SETTING", 480, 270}};
  for (int row = 0; row < kKeyConfigExitRow; ++row) {
    const KeyConfigRow& label = kKeyConfigRows[row];
    const bool exit = row == kKeyConfigExitRow - 1;
    places.push_back({label.label, 24, 2, 2, 170, label.y, label.label, 420 - 4, exit ? 480 : label.y + 30});
  }
  places.push_back({"button 16", 24, 2, 2, 420, 404, "16", 480, 430});
  ExpectFits(places);
}

// The options screen: each label ends before the values' column, each value (at its widest: the
// longest names the keys of a full keyboard have, cut at their longest) inside the panel, every
// text above the next row; and the panel has room for one row more.
TEST_F(TextRoomTest, OptionsTextsStayInsideThePanelAndClearOfTheNextRow) {
  using namespace OptionsLayout;
  std::vector<TextPlace> places = {
      {"OPTIONS", HeadingSize, 2, 2, OptionsHeadingX, HeadingY, "OPTIONS", PanelRight, FirstRowY}};
  const int rows = static_cast<int>(OptionsRows().size());
  for (int row = 1; row <= rows; ++row) {
    const OptionsRow& entry = OptionsRows()[row - 1];
    const int y = OptionsRowY(row);
    const int below = OptionsRowY(row + 1);
    places.push_back({entry.label, FontSize, 2, 2, LabelX, y, entry.label, ValueX - 4, below});
    std::vector<std::string> values;
    switch (entry.kind) {
      case OptionsRowKind::MusicVolume:
      case OptionsRowKind::SoundVolume:
        places.push_back({"volume 10", FontSize, 2, 2, ValueX, y, "10", VolumeBarX - 4, below});
        places.push_back({"volume bar", VolumeBarSize, 2, 2, VolumeBarX, y + (FontSize - VolumeBarSize) / 2,
                          ShiftJis("■■■■■□□□□□"), PanelRight, below});
        break;
      case OptionsRowKind::Display: values = {"WINDOW x3", "FULL SCREEN"}; break;
      case OptionsRowKind::Scaling: values = {"SHARP", "FILL"}; break;
      case OptionsRowKind::Language:
        for (const StoryLanguage& language : StoryLanguages()) {
          TextPlace name{std::string(language.name), FontSize, 2, 2, ValueX, y, std::string(language.name),
                         PanelRight, below};
          name.utf8 = true;
          places.push_back(name);
        }
        break;
      case OptionsRowKind::Key:
        values = {"PRESS A KEY"};
        for (const char* name : {"Keypad Enter", "Left Shift", "Right Shift", "Application", "PrintScreen",
                                 "ScrollLock", "Backspace", "Right Ctrl", "CapsLock", "Keypad MemSubtract",
                                 "AudioFastForward", "\xD0\x96"}) {
          values.push_back(KeyNameOnScreen(KeyLabelFromName(name)));
        }
        break;
      default: break;
    }
    for (const std::string& value : values) {
      places.push_back({ShiftJisToUtf8(value), FontSize, 2, 2, ValueX, y, value, PanelRight, below});
    }
  }
  ExpectFits(places);
  EXPECT_LE(OptionsRowY(rows) + RowSpacing, PanelBottom) << "the last row stays inside the panel";
}

// The controls page's three columns, the line on hurrying the story across them, and "BACK".
TEST_F(TextRoomTest, ControlsPageColumnsStayApart) {
  using namespace OptionsLayout;
  settings = DefaultSettings();
  BindKey(settings.keys, BoundAction::Lock, KeyLabelFromName("Right Shift"));
  BindKey(settings.keys, BoundAction::Fire, KeyLabelFromName("Keypad Enter"));
  input.padButton[Button::Lock] = 20;
  input.padButton[Button::Fire] = 19;
  std::vector<TextPlace> places = {
      {"CONTROLS", HeadingSize, 2, 2, ControlsHeadingX, HeadingY, "CONTROLS", PanelRight, ControlsHeadY},
      {"KEYBOARD", ControlsFontSize, 2, 2, KeyboardX, ControlsHeadY, "KEYBOARD", PadX - 4, ControlsFirstRowY},
      {"PAD", ControlsFontSize, 2, 2, PadX, ControlsHeadY, "PAD", PanelRight, ControlsFirstRowY}};
  const std::vector<ControlsLine> lines = ControlsLines();
  const int count = static_cast<int>(lines.size());
  for (int row = 1; row <= count; ++row) {
    const ControlsLine& line = lines[row - 1];
    const int y = ControlsRowY(row);
    const int below = ControlsRowY(row + 1);
    const bool spans = line.keyboard.empty() && line.pad.empty();
    places.push_back({line.action, ControlsFontSize, 2, 2, ActionX, y, line.action, spans ? PanelRight : KeyboardX - 4,
                      below});
    if (!line.keyboard.empty()) {
      places.push_back({line.keyboard, ControlsFontSize, 2, 2, KeyboardX, y, line.keyboard, PadX - 4, below});
    }
    if (!line.pad.empty()) places.push_back({line.pad, ControlsFontSize, 2, 2, PadX, y, line.pad, PanelRight, below});
  }
  ExpectFits(places);
  EXPECT_LE(ControlsRowY(count + 1) + RowSpacing, PanelBottom) << "room for one more line";
  settings = DefaultSettings();
  ResetInput();
}

// The title's pointer to the options sits under the heroines, clear of "PUSH Z KEY START" (which
// ends above y = 340) and of the screen's edges.
TEST_F(TextRoomTest, TheOptionsHintStaysInTheTitlesCorner) {
  using namespace OptionsLayout;
  EXPECT_GT(HintY, 340);
  ExpectFits({{"F1 OPTIONS", HintSize, 19, 19, HintX, HintY, "F1 OPTIONS", 640, 480}});
}

// The rows of every story box, the staff pages and the closing lines: inside the window's inner
// line, which the window picture draws at x = 553.
TEST_F(TextRoomTest, EveryDialogueRowStaysInsideTheWindow) {
  std::vector<std::span<const StoryBox>> scripts = {OpeningScript(),   TimeOverBlindingScript(), TimeOverShortScript(),
                                                    GameOverScript(),  EndingScript(),           StaffRollScript()};
  std::vector<StoryBox> closing;
  for (int difficulty = 1; difficulty <= 3; ++difficulty) closing.push_back(*EndingClosingBox(difficulty));
  scripts.push_back(closing);

  std::vector<TextPlace> places;
  for (const std::span<const StoryBox> script : scripts) {
    for (const StoryBox& box : script) {
      DialogueRows split;
      SplitDialogueText(box.text, split);
      for (const auto& row : split.row) {
        if (row[0] != '\0') places.push_back({ShiftJisToUtf8(row), 16, 0, 2, 200, 260, row, 553, 280});
      }
    }
  }
  ExpectFits(places);
}

// The same for every language the story is told in: each box in its translation, drawn as the
// game draws a translated row. A box a catalogue leaves in Japanese is measured above.
TEST_F(TextRoomTest, EveryTranslatedRowStaysInsideTheWindow) {
  ASSERT_FALSE(BuiltStoryCatalogues().empty()) << "the story is told in English too";
  std::vector<TextPlace> places;
  for (const StoryCatalogue& catalogue : BuiltStoryCatalogues()) {
    SetStoryCatalogue(&catalogue);
    for (const NamedStoryScript& script : EveryStoryScript()) {
      for (size_t index = 0; index < script.boxes.size(); ++index) {
        const DialogueText text = StoryText(script.boxes[index].text);
        if (text.encoding != TextEncoding::Utf8) continue;
        DialogueRows split;
        SplitDialogueText(text.bytes, split, text.encoding);
        for (const auto& row : split.row) {
          const std::string name = std::string(catalogue.code) + ", " + script.name + " box " +
                                   std::to_string(index + 1) + ": " + row;
          if (row[0] != '\0') places.push_back({name, 16, 0, 2, 200, 260, row, 553, 280, true});
        }
      }
    }
  }
  SetStoryLanguage(kJapanese);
  ExpectFits(places);
}

}  // namespace

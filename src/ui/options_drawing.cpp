// Drawing of the options screen and its controls page: the menus' panel, font and cursor.
#include <algorithm>
#include <string>

#include "ui/frame.h"
#include "assets/draw_slot.h"
#include "assets/game_font.h"
#include "platform/platform.h"
#include "ui/controls_page.h"
#include "ui/key_names.h"
#include "ui/options_layout.h"
#include "ui/options_screen.h"
#include "ui/settings.h"
#include "ui/story_language.h"
#include "ui/title_drawing.h"

namespace {

using namespace OptionsLayout;

// The options screen's blink counts 0..59, so "PRESS A KEY" shows for frames 0..29 and is blank
// for 30..59.
constexpr int kBlinkShown = 30;
constexpr int kVolumeSteps = 10;

// Any backdrop other than Title uses the stage picture copied when the screen opened. If that
// picture was never made, only the panel is drawn over the black frame that BeginFrame cleared.
void DrawBackdrop(int backdrop) {
  if (backdrop == OptionsBackdrop::Title) {
    DrawTitleBackground();
  } else if (optionsBackdropPicture != 0) {
    SetBlendMode(0, 255);
    DrawImage(0, 0, optionsBackdropPicture, 0);
  }
  DrawMenuPanel(PanelLeft, PanelTop, PanelRight, PanelBottom);
}

void DrawHeading(int x, const char* heading) {
  // This selects the heading size, so callers must select their body font again afterwards.
  SelectGameFont(HeadingSize, 2, 2);
  DrawTitleText(x, HeadingY, heading);
}

// The number, then ten squares, as many filled as the level.
void DrawVolume(int y, int level) {
  DrawTitleText(ValueX, y, std::to_string(level).c_str());
  std::string bar;
  for (int step = 1; step <= kVolumeSteps; ++step) bar += step <= level ? "■" : "□";
  SelectGameFont(VolumeBarSize, 2, 2);
  // The 16-point bar is lowered by (20 - 16) / 2 = 2 pixels to line up with the 20-point number.
  // The row font is restored afterwards so the rows that follow keep it. Level 3 gives three
  // filled squares and seven empty ones.
  DrawTitleText(VolumeBarX, y + (FontSize - VolumeBarSize) / 2, bar.c_str());
  SelectGameFont(FontSize, 2, 2);
}

// The language's own name (日本語, English). It is UTF-8, not the game's Shift-JIS: a name in plain
// ASCII is the same in both and takes the menu's face; any other goes through the UTF-8 path.
void DrawLanguageName(int y) {
  // Only the current language is drawn; if no entry matches, nothing is.
  for (const StoryLanguage& language : StoryLanguages()) {
    if (language.code != CurrentStoryLanguage()) continue;
    const std::string name(language.name);
    const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
    if (ascii) {
      DrawTitleText(ValueX, y, name.c_str());
    } else {
      DrawTextUtf8(ValueX, y, name.c_str(), MakeColor(255, 255, 255), MakeColor(0, 0, 0));
    }
  }
}

std::string DisplayName(int choice) {
  // The last choice is full screen and the ones before it are window scales. With a count of 4,
  // choices 0..2 read "WINDOW x1" to "x3" and choice 3 reads "FULL SCREEN".
  if (choice == DisplayChoiceCount() - 1) return "FULL SCREEN";
  return "WINDOW x" + std::to_string(choice + 1);
}

std::string ValueOf(const OptionsScreen& screen, int rowNumber, const OptionsRow& row) {
  switch (row.kind) {
    case OptionsRowKind::Display: return DisplayName(CurrentDisplayChoice());
    case OptionsRowKind::Scaling: return settings.fillScaling != 0 ? "FILL" : "SHARP";
    case OptionsRowKind::Key:
      // The waiting row blinks. The empty half returns "", which the caller skips.
      if (screen.capturing == 1 && screen.row == rowNumber) return screen.blink < kBlinkShown ? "PRESS A KEY" : "";
      return KeyNameOnScreen(settings.keys.label[row.action]);
    // Volume and language rows return nothing here because they draw their own values.
    default: return {};
  }
}

void DrawOptionsPage(const OptionsScreen& screen) {
  DrawHeading(OptionsHeadingX, "OPTIONS");
  SelectGameFont(FontSize, 2, 2);
  // Numbered from 1 to match screen.row, so row 17 sits at y 56 + 24*16 = 440.
  int rowNumber = 1;
  for (const OptionsRow& row : OptionsRows()) {
    const int y = OptionsRowY(rowNumber);
    DrawTitleText(LabelX, y, row.label);
    if (row.kind == OptionsRowKind::MusicVolume) DrawVolume(y, settings.musicVolume);
    if (row.kind == OptionsRowKind::SoundVolume) DrawVolume(y, settings.soundVolume);
    if (const std::string value = ValueOf(screen, rowNumber, row); !value.empty()) {
      DrawTitleText(ValueX, y, value.c_str());
    }
    if (row.kind == OptionsRowKind::Language) DrawLanguageName(y);
    ++rowNumber;
  }
  // The cursor is drawn 6 pixels above the row's y.
  DrawSlot(CursorX, OptionsCursorY(OptionsRowY(screen.row)), TitleSlot::Cursor);
}

void DrawControlsPage() {
  DrawHeading(ControlsHeadingX, "CONTROLS");
  SelectGameFont(ControlsFontSize, 2, 2);
  DrawTitleText(KeyboardX, ControlsHeadY, "KEYBOARD");
  DrawTitleText(PadX, ControlsHeadY, "PAD");
  int rowNumber = 1;
  for (const ControlsLine& line : ControlsLines()) {
    const int y = ControlsRowY(rowNumber);
    DrawTitleText(ActionX, y, line.action.c_str());
    // An action with no keyboard or pad binding leaves that column blank.
    if (!line.keyboard.empty()) DrawTitleText(KeyboardX, y, line.keyboard.c_str());
    if (!line.pad.empty()) DrawTitleText(PadX, y, line.pad.c_str());
    ++rowNumber;
  }
  // The cursor rests on "BACK", the page's one choice.
  DrawSlot(CursorX, OptionsCursorY(ControlsRowY(rowNumber - 1)), TitleSlot::Cursor);
}

}  // namespace

void DrawOptionsHint() {
  SelectGameFont(HintSize, 19, 19);
  DrawTitleText(HintX, HintY, "F1 OPTIONS");
}

void DrawOptionsFrame(const OptionsScreen& screen, int backdrop) {
  DrawBackdrop(backdrop);
  // Any page other than Controls draws the options page.
  if (screen.page == OptionsPage::Controls) {
    DrawControlsPage();
  } else {
    DrawOptionsPage(screen);
  }
}

// The story told in another language: choosing a catalogue, a box the catalogue lacks staying in the
// story's own Japanese, a change showing from the next box on, and letters that Shift-JIS cannot
// write reaching the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "app/scene_machine.h"
#include "assets/game_font.h"
#include "ui/story_catalogue.h"
#include "ui/story_language.h"
#include "ui/story_scenes.h"
#include "ui/story_script.h"
#include "ui_fixture.h"

// The tests' own catalogue (tests/ui/catalogues/qaa.po), compiled by the build.
std::span<const StoryCatalogue> AccentedStoryCatalogues();

namespace {

class StoryLanguageTest : public UiTest {
 protected:
  void TearDown() override {
    SetPhysicalInputSource(nullptr);
    SetStoryLanguage(kJapanese);
    UiTest::TearDown();
  }
};

TEST_F(StoryLanguageTest, JapaneseAndEveryBuiltCatalogueCanBeChosenAndNothingElse) {
  struct Case {
    const char* code;
    bool known;
  };
  const Case cases[] = {
      {"en", true}, {"ja", true}, {"xx", false}, {"", false},        {"EN", false},
      {"en_US", false}, {"english", false}, {"e", false}, {"ja ", false}, {"qaa", false},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.code);
    ASSERT_TRUE(SetStoryLanguage("en"));
    EXPECT_EQ(SetStoryLanguage(test.code), test.known);
    EXPECT_EQ(CurrentStoryLanguage(), test.known ? std::string_view(test.code) : "en") << "a refusal changes nothing";
  }

  // Japanese first, then English and any other catalogue built from po/, each one to be chosen.
  const std::vector<StoryLanguage> languages = StoryLanguages();
  ASSERT_GE(languages.size(), 2u);
  EXPECT_EQ(languages[0].code, "ja");
  EXPECT_EQ(languages[0].name, "日本語");
  const auto english = std::find_if(languages.begin(), languages.end(),
                                    [](const StoryLanguage& language) { return language.code == "en"; });
  ASSERT_NE(english, languages.end());
  EXPECT_EQ(english->name, "English");
  for (const StoryLanguage& language : languages) {
    EXPECT_TRUE(SetStoryLanguage(language.code)) << language.code;
    EXPECT_EQ(CurrentStoryLanguage(), language.code);
  }
}

TEST_F(StoryLanguageTest, ABoxTheCatalogueHasNoTextForStaysInJapanese) {
  const std::span<const StoryBox> opening = OpeningScript();
  SetStoryCatalogue(&AccentedStoryCatalogues()[0]);
  const DialogueText told = StoryText(opening[0].text);
  EXPECT_EQ(told.encoding, TextEncoding::Utf8);
  EXPECT_EQ(std::string(told.bytes).rfind("[Fanfare];Café", 0), 0u) << told.bytes;
  const DialogueText untold = StoryText(opening[2].text);
  EXPECT_EQ(untold.encoding, TextEncoding::ShiftJis);
  EXPECT_EQ(untold.bytes, opening[2].text);
  EXPECT_EQ(CurrentStoryLanguage(), "qaa");

  SetStoryCatalogue(nullptr);
  EXPECT_EQ(CurrentStoryLanguage(), "ja");
  EXPECT_EQ(StoryText(opening[0].text).bytes, opening[0].text);
}

// Frame by frame: Fire taps in frames 3 and 6, Escape in frame 8, and English chosen in frame 2,
// while the opening's first box is up.
int inputFrame = 0;
void TapsWithAChangeOfLanguage(PhysicalInput& held) {
  ++inputFrame;
  if (inputFrame == 2) SetStoryLanguage("en");
  if (inputFrame == 3 || inputFrame == 6) held.keyCodes[held.keyCount++] = KeyCode::Z;
  if (inputFrame == 8) held.keyCodes[held.keyCount++] = KeyCode::Escape;
}

TEST_F(StoryLanguageTest, AChangeOfLanguageShowsFromTheNextBoxOn) {
  inputFrame = 0;
  SetPhysicalInputSource(TapsWithAChangeOfLanguage);
  run.scene = SceneId::Stage;
  PlayOpeningScene();
  ASSERT_GE(Shown().size(), 6u);
  for (int frame = 0; frame < 3; ++frame) {
    EXPECT_EQ(Shown()[frame].rows[0], "【ファンファーレ】") << "the box that is up stays as it opened: " << frame + 1;
  }
  for (int frame = 3; frame < 6; ++frame) {
    EXPECT_EQ(Shown()[frame].faceSlot, Face::Ozelle);
    EXPECT_EQ(Shown()[frame].rows[0], "[Ozelle]") << frame + 1;
  }
}

// The tests' catalogue through the real box: its rows reach the frame's record as written, and the
// screen with a glyph for each letter, none of them drawn as '?' or as an empty box.
TEST_F(StoryLanguageTest, LettersShiftJisCannotWriteReachTheScreen) {
  UseScript("1 x\n");
  SetStoryCatalogue(&AccentedStoryCatalogues()[0]);
  const int missingBefore = MissingCharacterCountForTests();
  run.scene = SceneId::Stage;
  PlayOpeningScene();
  EXPECT_EQ(MissingCharacterCountForTests(), missingBefore) << "every character drawn as itself";
  ASSERT_GE(Shown().size(), 3u);
  const std::array<std::string, kDialogueRowCount> accented = {
      "[Fanfare]", "Café, crème brûlée, façade, naïve!", "Straße, Größe, Fußgänger, Øresund",
      "Łódź, żółć, Dvořák, œuvre, mañana"};
  EXPECT_EQ(Shown()[0].rows, accented);
  EXPECT_EQ(Shown()[1].rows[1], "Smörgåsbord? Ærø? Ça va.");
  EXPECT_EQ(Shown()[2].rows[0], "【ブリサ】") << "the catalogue has no text for the third box";

  // On screen each row differs from the same row with its letters outside ASCII replaced by '?'.
  for (int row = 1; row < kDialogueRowCount; ++row) {
    SCOPED_TRACE(accented[row]);
    std::string replaced;
    for (size_t at = 0; at < accented[row].size(); ++at) {
      const auto byte = static_cast<unsigned char>(accented[row][at]);
      if (byte >= 0x80 && (byte & 0xC0) == 0x80) continue;  // the rest of a character
      replaced += byte >= 0x80 ? '?' : static_cast<char>(byte);
    }
    auto drawn = [](const std::string& text) {
      StartDrawingTarget();
      SelectGameFont(16, 0, 2);
      DrawTextUtf8(200, 200, text.c_str(), MakeColor(255, 255, 255), 0);
      const SDL_Rect row = {200, 196, 353, 24};
      std::vector<std::uint32_t> pixels(row.w * row.h);
      EXPECT_EQ(SDL_RenderReadPixels(PlatformRenderer(), &row, SDL_PIXELFORMAT_ARGB8888, pixels.data(), row.w * 4), 0);
      return pixels;
    };
    EXPECT_NE(drawn(accented[row]), drawn(replaced));
  }
}

}  // namespace

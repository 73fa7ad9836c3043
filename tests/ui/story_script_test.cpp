// The words of every story box: valid Shift-JIS, parts that fit the box, the speaker's name on the
// name row, and the game's fixed lines exactly as they are.
#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "ui/dialogue_rows.h"
#include "ui/story_language.h"
#include "ui/story_script.h"
#include "ui/text_encoding.h"

namespace {

// A name for the trace messages and a view over a script's boxes; the span does not own the boxes
// it shows.
struct NamedScript {
  const char* name;
  std::span<const StoryBox> boxes;
};

// Six whole scripts, then the closing box of difficulties 1 to 3, each wrapped as a one-box span;
// EndingClosingBox gives nullptr outside that range, so the loop must not leave it.
std::vector<NamedScript> EveryScript() {
  std::vector<NamedScript> scripts = {
      {"opening", OpeningScript()},         {"time over, blinding", TimeOverBlindingScript()},
      {"time over, short", TimeOverShortScript()}, {"game over", GameOverScript()},
      {"ending", EndingScript()},           {"staff roll", StaffRollScript()},
  };
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    scripts.push_back({"closing", std::span<const StoryBox>(EndingClosingBox(difficulty), 1)});
  }
  return scripts;
}

// Splits at every ';' with no escaping, so n separators give n + 1 parts: "a;;b" gives "a", "",
// "b", and "" gives one empty part. Splitting byte by byte holds for Shift-JIS, since ';' lies
// below the range of second bytes.
std::vector<std::string> PartsOf(const std::string& text) {
  std::vector<std::string> parts(1);
  for (const char byte : text) {
    if (byte == ';') {
      parts.emplace_back();
    } else {
      parts.back() += byte;
    }
  }
  return parts;
}

// The name row of each speaker, in UTF-8.
const std::map<int, std::string> kNameRows = {
    {Face::ShrineKeeper, "【スズナ】"}, {Face::Host, "【ファンファーレ】"}, {Face::Reporter, "【ミミ】"},
    {Face::Ozelle, "【オゼル】"},       {Face::Brisa, "【ブリサ】"},         {Face::Tansy, "【タンジー】"},
    {Face::Perrin, "【ペリン】"},       {Face::Odile, "【オディール】"},     {Face::Corvina, "【コルヴィナ】"},
    {Face::Pipa, "【ピパ】"},           {Face::Quenby, "【クェンビー】"},
};

TEST(StoryScriptTest, EveryTextIsShiftJisInPartsThatFitTheBox) {
  // A row holds the part plus its terminating zero, so a part may use one byte less than the row.
  constexpr size_t kLongestPart = kDialogueRowBytes - 1;
  // The window leaves room for 22 full-width characters beside the face.
  constexpr size_t kWindowWidthInBytes = 44;
  int boxes = 0;
  for (const NamedScript& script : EveryScript()) {
    for (size_t index = 0; index < script.boxes.size(); ++index) {
      SCOPED_TRACE(std::string(script.name) + " box " + std::to_string(index + 1));
      const std::string text = script.boxes[index].text;
      const std::string utf8 = ShiftJisToUtf8(text);
      // ShiftJisToUtf8 puts these three bytes in place of any byte it cannot read, as the encoding
      // test at the end shows, so finding them means the text is not valid Shift-JIS.
      EXPECT_EQ(utf8.find("\xEF\xBF\xBD"), std::string::npos) << "not Shift-JIS: " << utf8;
      const std::vector<std::string> parts = PartsOf(text);
      // A box shows at most four rows, one per part.
      EXPECT_LE(parts.size(), 4u) << utf8;
      for (const std::string& part : parts) {
        EXPECT_LE(part.size(), kLongestPart) << ShiftJisToUtf8(part);
        EXPECT_LE(part.size(), kWindowWidthInBytes) << ShiftJisToUtf8(part);
      }
      ++boxes;
    }
  }
  // 42 opening boxes, 6 and 5 for the two time-over ways, 2 for game over, 24 for the ending, 5
  // staff pages and 3 closing boxes.
  EXPECT_EQ(boxes, 42 + 6 + 5 + 2 + 24 + 5 + 3);
}

TEST(StoryScriptTest, TheNameRowNamesTheSpeakerWhoseFaceIsShown) {
  for (const NamedScript& script : EveryScript()) {
    for (size_t index = 0; index < script.boxes.size(); ++index) {
      const StoryBox& box = script.boxes[index];
      if (box.faceSlot == Face::None) continue;
      SCOPED_TRACE(std::string(script.name) + " box " + std::to_string(index + 1));
      const std::string nameRow = ShiftJisToUtf8(PartsOf(box.text).front());
      if (nameRow == "……") continue;  // a speechless moment has no name row
      // The ASSERT stops this box at a face with no name row, before at() would throw.
      ASSERT_EQ(kNameRows.count(box.faceSlot), 1u) << box.faceSlot;
      // A prefix test: the name row may carry more after the name, such as a mark for a thought.
      EXPECT_EQ(nameRow.rfind(kNameRows.at(box.faceSlot), 0), 0u) << nameRow;
      EXPECT_GE(PartsOf(box.text).size(), 2u) << "a speaker says something";
    }
  }
}

TEST(StoryScriptTest, TheFixedLinesAreTheGamesOwn) {
  EXPECT_EQ(ShiftJisToUtf8(GameOverScript()[0].text), "……");
  EXPECT_EQ(ShiftJisToUtf8(GameOverScript()[1].text), "ゲームオーバーです");
  EXPECT_EQ(ShiftJisToUtf8(EndingScript().back().text), "ＴＯ　ＢＥ　ＣＯＮＴＩＮＵＥＤ？");
  EXPECT_EQ(ShiftJisToUtf8(EndingScript()[18].text), "……") << "box 19: the shrine keeper, speechless";
  EXPECT_STREQ(EndingClosingBox(1)->text, "LET'S GO TO NEXT LEVEL!!");
  EXPECT_STREQ(EndingClosingBox(2)->text, "LET'S GO TO NEXT LEVEL!!");
  EXPECT_STREQ(EndingClosingBox(3)->text, "YOU ARE SUPER PLAYER!!");
  // Difficulties outside 1 to 3 have no closing box, which is why the ending scene expects none
  // for difficulty 0.
  EXPECT_EQ(EndingClosingBox(0), nullptr);
  EXPECT_EQ(EndingClosingBox(4), nullptr);
}

TEST(StoryScriptTest, BothTimeOverWaysShareTheAnnouncementAndTheFarewell) {
  const std::span<const StoryBox> blinding = TimeOverBlindingScript();
  const std::span<const StoryBox> shortWay = TimeOverShortScript();
  ASSERT_EQ(blinding.size(), 6u);
  ASSERT_EQ(shortWay.size(), 5u);
  // The blinding way's 4th and 5th boxes equal the short way's 3rd and 4th; the scene test finds
  // them as the third and second boxes before the game-over pair.
  EXPECT_STREQ(blinding[3].text, shortWay[2].text);
  EXPECT_STREQ(blinding[4].text, shortWay[3].text);
  EXPECT_STRNE(blinding[0].text, shortWay[0].text) << "each way opens with its own line";
  // The announcement and the farewell must differ, or the shared pair would prove nothing.
  EXPECT_STRNE(blinding[3].text, blinding[4].text);
}

TEST(StoryScriptTest, TheStaffPagesAreATitleThenFourCreditPages) {
  const std::span<const StoryBox> pages = StaffRollScript();
  ASSERT_EQ(pages.size(), 5u);
  EXPECT_EQ(PartsOf(pages[0].text).size(), 1u) << "the title stands alone";
  // Heading, spacer, then the credited: programming, graphics, two sound providers, a group and
  // a line for the player.
  const size_t namesOnPage[] = {1, 1, 2, 2};
  for (size_t page = 1; page < pages.size(); ++page) {
    SCOPED_TRACE(page);
    EXPECT_EQ(pages[page].faceSlot, Face::None);
    const std::vector<std::string> parts = PartsOf(pages[page].text);
    // A heading and a spacer, then the names; e.g. page 3 has 2 + 2 = 4 parts.
    ASSERT_EQ(parts.size(), 2 + namesOnPage[page - 1]);
    EXPECT_FALSE(parts[0].empty());
    EXPECT_TRUE(parts[1].empty()) << "the spacer row";
    // The makers are credited on the first three pages; the thanks go to others.
    const bool credited = ShiftJisToUtf8(parts[2]).find("Fulgorama team") != std::string::npos;
    EXPECT_EQ(credited, page < 4) << ShiftJisToUtf8(parts[2]);
  }
}

// The name row of each speaker in English.
const std::map<int, std::string> kEnglishNameRows = {
    {Face::ShrineKeeper, "[Suzuna]"}, {Face::Host, "[Fanfare]"}, {Face::Reporter, "[Mimi]"},
    {Face::Ozelle, "[Ozelle]"},       {Face::Brisa, "[Brisa]"},  {Face::Tansy, "[Tansy]"},
    {Face::Perrin, "[Perrin]"},       {Face::Odile, "[Odile]"},  {Face::Corvina, "[Corvina]"},
    {Face::Pipa, "[Pipa]"},           {Face::Quenby, "[Quenby]"},
};

// Every box in English: plain ASCII in parts that fit the box, the speaker named in square
// brackets as in Japanese, a thought marked as one, and captions and staff pages without a name
// and with the rows laid out as in Japanese.
TEST(StoryScriptTest, EveryBoxIsToldInEnglish) {
  ASSERT_TRUE(SetStoryLanguage("en"));
  int boxes = 0;
  // EveryStoryScript lists the same six scripts but with 2 closing boxes, against the 3 in
  // EveryScript, hence the total below.
  for (const NamedStoryScript& script : EveryStoryScript()) {
    for (size_t index = 0; index < script.boxes.size(); ++index) {
      const StoryBox& box = script.boxes[index];
      SCOPED_TRACE(std::string(script.name) + " box " + std::to_string(index + 1));
      const DialogueText english = StoryText(box.text);
      // The ASSERT ends this box, since everything after it reads the translated bytes.
      ASSERT_EQ(english.encoding, TextEncoding::Utf8) << "no English for " << ShiftJisToUtf8(box.text);
      const std::string text = english.bytes;
      for (const char letter : text) {
        // char may be signed, so bytes of 0x80 and above read as negative and fail the lower bound
        // too.
        EXPECT_TRUE(letter >= 0x20 && letter <= 0x7E) << "not plain ASCII: " << text;
      }
      const std::vector<std::string> parts = PartsOf(text);
      const std::vector<std::string> japanese = PartsOf(box.text);
      EXPECT_LE(parts.size(), 4u) << text;
      for (const std::string& part : parts) EXPECT_LE(part.size(), kDialogueRowBytes - 1u) << part;
      const std::string japaneseName = ShiftJisToUtf8(japanese.front());
      // A Japanese first part that opens with 【 marks a speaker; any other box is a caption or a
      // staff page.
      if (japaneseName.rfind("【", 0) == 0) {
        ASSERT_EQ(kEnglishNameRows.count(box.faceSlot), 1u);
        const bool thought = japaneseName.find("（心の声）") != std::string::npos;
        // A Japanese thought mark becomes " (thinking)" after the English name, and nothing else
        // may follow the name.
        EXPECT_EQ(parts.front(), kEnglishNameRows.at(box.faceSlot) + (thought ? " (thinking)" : "")) << text;
        EXPECT_GE(parts.size(), 2u) << "a speaker says something";
      } else {
        EXPECT_EQ(parts.front().find('['), std::string::npos) << "a caption names no one: " << text;
        EXPECT_EQ(parts.size(), japanese.size()) << "laid out as in Japanese: " << text;
        // Empty parts must line up, so spacer rows such as the staff pages' second row stay in
        // place.
        for (size_t part = 0; part < parts.size(); ++part) EXPECT_EQ(parts[part].empty(), japanese[part].empty());
      }
      ++boxes;
    }
  }
  EXPECT_EQ(boxes, 42 + 6 + 5 + 2 + 24 + 5 + 2);
  // Returns the story to Japanese so later tests start from it.
  SetStoryLanguage(kJapanese);
}

// The game's own English lines stay as they are; the captions say what the Japanese says.
TEST(StoryScriptTest, TheEnglishCaptions) {
  ASSERT_TRUE(SetStoryLanguage("en"));
  EXPECT_STREQ(StoryText(GameOverScript()[0].text).bytes, "...");
  EXPECT_STREQ(StoryText(GameOverScript()[1].text).bytes, "Game over.");
  EXPECT_STREQ(StoryText(EndingScript().back().text).bytes, "TO BE CONTINUED?");
  EXPECT_STREQ(StoryText(EndingScript()[18].text).bytes, "...") << "the shrine keeper, speechless";
  EXPECT_STREQ(StoryText(StaffRollScript()[0].text).bytes, "STAFF");
  for (int difficulty = 1; difficulty <= 3; ++difficulty) {
    // The closing lines are already English and come back unchanged.
    EXPECT_STREQ(StoryText(EndingClosingBox(difficulty)->text).bytes, EndingClosingBox(difficulty)->text);
  }
  SetStoryLanguage(kJapanese);
}

TEST(TextEncodingTest, ShiftJisBecomesUtf8AndBadBytesAreMarked) {
  EXPECT_EQ(ShiftJisToUtf8("plain"), "plain");
  EXPECT_EQ(ShiftJisToUtf8("\x83\x5C\x83\x41"), "ソア");
  EXPECT_EQ(ShiftJisToUtf8("\x81\x60"), "～");
  // The literal is split in two because "\xFFb" would be read as a single hex escape; an
  // unreadable byte becomes the three-byte marker and reading resumes at the next byte.
  EXPECT_EQ(ShiftJisToUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(ShiftJisToUtf8("ab\x83"), "ab\xEF\xBF\xBD") << "a character cut off at the end";
  EXPECT_EQ(ShiftJisToUtf8(""), "");
  const std::string longText(1000, 'q');
  // A long plain text comes through whole, with nothing cut.
  EXPECT_EQ(ShiftJisToUtf8(longText), longText);
}

}  // namespace

// The story's catalogue tool: reading msgfmt's .mo files, the rules a translated box must keep,
// matching a catalogue against every box with one warning line for each box it leaves in Japanese,
// and the files it writes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "catalogue_files.h"
#include "catalogue_match.h"
#include "mo_file.h"
#include "story_boxes.h"
#include "support/temp_folder.h"
#include "translation_check.h"

namespace {

// A .mo file as msgfmt lays it out: header, the two tables, then the strings, each 0-terminated.
std::string MoBytes(const std::vector<std::pair<std::string, std::string>>& entries, bool bigEndian = false) {
  // The header and both tables go into bytes, the texts into strings; they are joined only at the
  // end, once every offset is known.
  std::string bytes;
  // Writes one 32-bit word in the chosen byte order; withWord below patches words little-endian,
  // which matches only the default.
  auto word = [&](std::uint32_t value) {
    for (int index = 0; index < 4; ++index) {
      const int shift = bigEndian ? 24 - 8 * index : 8 * index;
      bytes += static_cast<char>((value >> shift) & 0xFF);
    }
  };
  const auto count = static_cast<std::uint32_t>(entries.size());
  // For n entries the originals table sits at 28, the translations table at 28 + 8n, and the
  // strings at 28 + 16n. For the damaged-file test's two entries that is 28, 44 and 60, and the
  // file ends at 83.
  const std::uint32_t originals = 28;
  const std::uint32_t translations = originals + 8 * count;
  std::uint32_t next = translations + 8 * count;
  // The words in order: magic number, revision 0, count, both table offsets, a hash table of size
  // 0, and its offset, set to where the strings begin.
  word(0x950412DE);
  word(0);
  word(count);
  word(originals);
  word(translations);
  word(0);
  word(next);
  std::string strings;
  std::vector<std::uint32_t> rows;
  // All originals' rows come first, then all translations', matching the two tables. Each row is
  // the length without the 0 byte, then the offset; next moves past the 0 byte.
  for (const bool original : {true, false}) {
    for (const auto& [id, text] : entries) {
      const std::string& value = original ? id : text;
      rows.push_back(static_cast<std::uint32_t>(value.size()));
      rows.push_back(next);
      strings += value + '\0';
      next += static_cast<std::uint32_t>(value.size() + 1);
    }
  }
  for (const std::uint32_t row : rows) word(row);
  return bytes + strings;
}

std::string Slurp(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(MoFileTest, ReadsEitherByteOrderAndTheHeaderFields) {
  const std::vector<std::pair<std::string, std::string>> entries = {
      {"", "Language: en\nX-Language-Name: English \n"}, {"a;b", "A;B"}, {"日本", "Nippon"}};
  for (const bool bigEndian : {false, true}) {
    SCOPED_TRACE(bigEndian ? "big-endian" : "little-endian");
    MoCatalogue catalogue;
    std::string problem;
    ASSERT_TRUE(ReadMoFile(MoBytes(entries, bigEndian), catalogue, problem)) << problem;
    ASSERT_EQ(catalogue.entries.size(), 2u) << "the header is no entry";
    EXPECT_EQ(catalogue.entries[1].original, "日本");
    EXPECT_EQ(catalogue.entries[1].translation, "Nippon");
    EXPECT_EQ(MoHeaderField(catalogue, "Language"), "en");
    EXPECT_EQ(MoHeaderField(catalogue, "X-Language-Name"), "English");
    // A shorter name must not match as a prefix of a longer field, and an absent field gives an
    // empty string.
    EXPECT_EQ(MoHeaderField(catalogue, "Lang"), "");
    EXPECT_EQ(MoHeaderField(catalogue, "Plural-Forms"), "");
  }
}

TEST(MoFileTest, DamagedFilesAreRefusedWithAReason) {
  const std::string good = MoBytes({{"", "Language: en\n"}, {"one", "uno"}});
  // Copies the good file and overwrites one little-endian word at byte at, which matches MoBytes'
  // default order.
  auto withWord = [&](std::size_t at, std::uint32_t value) {
    std::string bytes = good;
    for (int index = 0; index < 4; ++index) bytes[at + index] = static_cast<char>((value >> (8 * index)) & 0xFF);
    return bytes;
  };
  struct Case {
    const char* name;
    std::string bytes;
  };
  // The patched offsets follow the layout traced in MoBytes. Byte 40 is the offset of the original
  // "one", set to the file size, one past its last byte. Byte 52 is the length of the translation
  // "uno". Cutting 3 bytes leaves the last string without its 0 byte.
  const Case cases[] = {
      {"empty", ""},
      {"shorter than the header", good.substr(0, 27)},
      {"not a .mo file", std::string(64, 'x')},
      {"a revision of the future", withWord(4, 0x00020000)},
      {"more entries than the file can hold", withWord(8, 0x7FFFFFFF)},
      {"a table beyond the end", withWord(12, 0xFFFFFFF0)},
      {"a string beyond the end", withWord(28 + 8 + 4, static_cast<std::uint32_t>(good.size()))},
      {"a string longer than the file", withWord(28 + 16 + 8, 0xFFFFFFFF)},
      {"cut in its strings", good.substr(0, good.size() - 3)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    MoCatalogue catalogue;
    std::string problem;
    // A refusal must also give a reason and leave no partial entries behind.
    EXPECT_FALSE(ReadMoFile(test.bytes, catalogue, problem));
    EXPECT_FALSE(problem.empty());
    EXPECT_TRUE(catalogue.entries.empty());
  }
}

TEST(TranslationCheckTest, ATextMustStandInTheBox) {
  struct Case {
    const char* name;
    std::string text;
    bool stands;
  };
  // The cases pin the rules. There are at most four parts split by semicolons, and each part has
  // at most 49 bytes, counted in bytes, not letters: 47 x plus a two-byte é makes 49 and stands,
  // while 48 plus é makes 50 and fails. Breaks and tabs are refused, and so is malformed UTF-8 or
  // a C1 control.
  const Case cases[] = {
      {"a name and three rows", "[Ozelle];one;two;three", true},
      {"accented letters", "[Odile];Très élégant, n'est-ce pas?", true},
      {"49 bytes in a row", std::string(49, 'x'), true},
      {"a row of 47 bytes and a two-byte letter", std::string(47, 'x') + "é", true},
      {"50 bytes in a row", std::string(50, 'x'), false},
      {"a two-byte letter past 49 bytes", std::string(48, 'x') + "é", false},
      {"a fifth part", "a;b;c;d;e", false},
      {"a line break", "[Pipa];one\ntwo", false},
      {"a tab", "[Pipa];one\ttwo", false},
      {"a byte that starts no character", "caf\xE9", false},
      {"a character cut short", "caf\xC3", false},
      {"an overlong form", "\xC0\xBB", false},
      {"a surrogate", "\xED\xA0\x80", false},
      {"a C1 control", "\xC2\x85", false},
      {"an empty text", "", true},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(TranslationProblem(test.text).empty(), test.stands) << TranslationProblem(test.text);
  }
}

TEST(CatalogueCodeTest, CataloguesAreNamedAsGettextNamesThem) {
  // Two or three lowercase letters, optionally an underscore and two capitals; ja is refused as a
  // name, and so is anything else, such as a path.
  const std::pair<const char*, bool> cases[] = {
      {"en", true},  {"fr", true},     {"fil", true},   {"pt_BR", true},  {"qaa", true},   {"ja", false},
      {"", false},   {"e", false},     {"english", false}, {"EN", false}, {"pt_br", false}, {"pt_BRA", false},
      {"en_", false}, {"en-US", false}, {"../en", false},
  };
  for (const auto& [code, valid] : cases) EXPECT_EQ(IsCatalogueCode(code), valid) << code;
}

class CatalogueMatchTest : public ::testing::Test {
 protected:
  const std::vector<StoryBoxPlace> boxes_ = EveryStoryBox();

  // Looks a box up by its place name; each name the tests pass must be one of the listed places.
  const StoryBoxPlace& Box(const std::string& where) const {
    return *std::find_if(boxes_.begin(), boxes_.end(), [&](const StoryBoxPlace& box) { return box.where == where; });
  }
};

TEST_F(CatalogueMatchTest, EveryBoxIsListedWithItsPlaceAndSpeaker) {
  // The per-group counts sum to 86 boxes.
  ASSERT_EQ(boxes_.size(), 42u + 6 + 5 + 2 + 24 + 5 + 2);
  EXPECT_EQ(boxes_.front().where, "opening box 1");
  EXPECT_EQ(boxes_.front().speaker, "the host of the show, Fanfare");
  // rfind with position 0 checks that the text starts with the name part.
  EXPECT_EQ(boxes_.front().text.rfind("【ファンファーレ】;", 0), 0u) << "UTF-8, as the tool builds the scripts";
  EXPECT_EQ(Box("game over box 2").text, "ゲームオーバーです");
  EXPECT_EQ(Box("game over box 2").speaker, "");
  EXPECT_EQ(boxes_.back().where, "closing box 2");
}

TEST_F(CatalogueMatchTest, EachBoxLeftInJapaneseIsOneWarningLine) {
  const std::string announcement = Box("time over, blinding box 4").text;
  MoCatalogue catalogue;
  catalogue.header = "Language: fr\nX-Language-Name: Français\n";
  // Two texts that stand, one too long for its box, and one whose original no box has.
  catalogue.entries = {
      {Box("opening box 1").text, "[Fanfare];Bonjour à tous !"},
      {announcement, "[Fanfare];Temps écoulé !"},
      {Box("opening box 2").text, "[Ozelle];" + std::string(60, 'x')},
      {"【誰か】;もう使われない箱", "[Someone];A box no more"},
  };
  std::vector<std::string> warnings;
  // With true, every box without a standing text is warned about; the run with false below drops
  // those lines.
  const MatchedCatalogue matched = MatchCatalogue("fr", "po/fr.po", catalogue, boxes_, true, warnings);
  EXPECT_EQ(matched.code, "fr");
  EXPECT_EQ(matched.name, "Français");
  // The announcement is one text shown by two boxes, so it yields one pair. Opening box 2's
  // overlong text and the orphan entry are left out.
  ASSERT_EQ(matched.translations.size(), 2u) << "the announcement once, for both time-over ways";
  EXPECT_EQ(matched.translations[0].second, "[Fanfare];Bonjour à tous !");
  EXPECT_EQ(matched.translations[1].first, announcement);

  // Four boxes have a text that stands: opening 1 and the announcement in both ways; opening 2's
  // is too long. Every other box is one line, and the entry no box has is one more.
  const size_t untold = boxes_.size() - 3;
  // Of 86 boxes, three have a standing text, leaving 83. Opening box 2 is among those 83 but is
  // warned about for its length, hence 82 no-text lines. The orphan entry adds one more line.
  EXPECT_EQ(warnings.size(), untold + 1);
  size_t noText = 0;
  for (const std::string& warning : warnings) {
    // Every warning starts with the catalogue's path and stays on one line.
    EXPECT_EQ(warning.rfind("po/fr.po: warning: ", 0), 0u) << warning;
    EXPECT_EQ(warning.find('\n'), std::string::npos);
    noText += warning.find("no text for ") != std::string::npos ? 1 : 0;
  }
  EXPECT_EQ(noText, untold - 1);
  EXPECT_NE(std::find_if(warnings.begin(), warnings.end(),
                         [](const std::string& w) {
                           return w.find("the text for opening box 2 cannot stand in the box: part 2 is longer") !=
                                  std::string::npos;
                         }),
            warnings.end());
  // The orphan entry is reported after every box.
  EXPECT_NE(warnings.back().find("no box has the text \"【誰か】;もう使われない箱\""), std::string::npos)
      << warnings.back();

  // The tests' own catalogues tell a few boxes on purpose: only real problems are said.
  warnings.clear();
  catalogue.header = "Language: de\n";
  // With false, only the language mismatch, the overlong text and the orphan entry remain. The
  // name falls back to the code because this header has no X-Language-Name.
  const MatchedCatalogue partial = MatchCatalogue("fr", "po/fr.po", catalogue, boxes_, false, warnings);
  EXPECT_EQ(partial.name, "fr") << "without X-Language-Name, the code";
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_NE(warnings[0].find("Language: de"), std::string::npos) << warnings[0];
}

TEST_F(CatalogueMatchTest, TheTemplateHasEachTextOnceWithEveryBoxThatShowsIt) {
  const std::string text = TemplateText(boxes_);
  EXPECT_NE(text.find("\"Content-Type: text/plain; charset=UTF-8\\n\""), std::string::npos);
  size_t msgids = 0;
  // Counts msgid only at a line start; the header's empty msgid is one of them.
  for (size_t at = text.find("\nmsgid "); at != std::string::npos; at = text.find("\nmsgid ", at + 1)) ++msgids;
  EXPECT_EQ(msgids, 1 + 83u) << "the header, then 86 boxes with three texts shown twice";
  // A text shown by two boxes appears once, with one extracted-comment line per box, each naming
  // the place and the speaker.
  const std::string shared = "#. time over, blinding box 4: the host of the show, Fanfare\n"
                             "#. time over, short box 3: the host of the show, Fanfare\n"
                             "msgid \"" + Box("time over, short box 3").text + "\"\nmsgstr \"\"\n";
  EXPECT_NE(text.find(shared), std::string::npos);
  // Boxes written in ASCII are in the template too.
  EXPECT_NE(text.find("msgid \"LET'S GO TO NEXT LEVEL!!\""), std::string::npos);
}

TEST_F(CatalogueMatchTest, TheTableKeysEachTextByItsShiftJisBytes) {
  MatchedCatalogue english{"en", "English", {{"ゲームオーバーです", "Game over."}}};
  MatchedCatalogue empty{"qaa", "qaa", {}};
  std::string source;
  std::string problem;
  ASSERT_TRUE(CatalogueTableSource({english, empty}, "SomeCatalogues", source, problem)) << problem;
  // Each key is written as the escaped Shift-JIS bytes of its original.
  EXPECT_NE(source.find("\"\\x83\\x51\\x81\\x5B\\x83\\x80"), std::string::npos) << "ゲーム in Shift-JIS";
  EXPECT_NE(source.find("\"\\x47\\x61\\x6D\\x65"), std::string::npos) << "Game, byte by byte";
  EXPECT_NE(source.find("std::span<const StoryCatalogue> SomeCatalogues() { return kCatalogues; }"),
            std::string::npos);
  // The second catalogue, which is empty, still gets a translations span named by its index.
  EXPECT_NE(source.find("constexpr std::span<const StoryTranslation> kTranslations1;"), std::string::npos);

  // With no catalogues, the accessor returns an empty span.
  ASSERT_TRUE(CatalogueTableSource({}, "NoCatalogues", source, problem));
  EXPECT_NE(source.find("NoCatalogues() { return {}; }"), std::string::npos);
  // A four-byte UTF-8 character has no Shift-JIS form, so the table is refused and the problem
  // says why.
  EXPECT_FALSE(CatalogueTableSource({{"en", "English", {{"\xF0\x9F\x8E\x89", "party"}}}}, "X", source, problem));
  EXPECT_NE(problem.find("Shift-JIS"), std::string::npos);
}

// The tool as the build runs it, on a catalogue compiled by msgfmt.
TEST(StoryCatalogueToolTest, TheBuildStepSaysWhatStaysInJapanese) {
  TemporaryFolder folder("catalogue_tool");
  const std::string po = folder / "fr.po";
  std::ofstream(po) << "msgid \"\"\nmsgstr \"\"\n\"Language: fr\\n\"\n\"Content-Type: text/plain; charset=UTF-8\\n\"\n\n"
                       "msgid \"ゲームオーバーです\"\nmsgstr \"Partie terminée.\"\n";
  const std::string mo = folder / "fr.mo";
  // Compiles the .po with the build's msgfmt; every path is single-quoted for the shell.
  ASSERT_EQ(std::system(("'" + std::string(FULGORAMA_MSGFMT) + "' -o '" + mo + "' '" + po + "'").c_str()), 0);
  const std::string table = folder / "table.cpp";
  const std::string said = folder / "said.txt";
  const std::string tool = std::string("'") + FULGORAMA_CATALOGUE_TOOL + "' table ";
  // Runs the tool as the build does: write a table, accessor Some, code fr, the .mo, and the path
  // used in warnings. The tool's stderr goes to said.
  ASSERT_EQ(std::system((tool + "'" + table + "' Some fr '" + mo + "' po/fr.po 2>'" + said + "'").c_str()), 0);
  const std::string output = Slurp(said);
  // The .po tells only game over box 2, so every other box gives one line: 85 in all.
  EXPECT_EQ(std::count(output.begin(), output.end(), '\n'), 42 + 6 + 5 + 2 + 24 + 5 + 2 - 1) << output;
  EXPECT_NE(output.find("po/fr.po: warning: no text for opening box 1 ("), std::string::npos);
  EXPECT_EQ(output.find("game over box 2"), std::string::npos) << "told";
  // Translations go into the table as their UTF-8 bytes.
  EXPECT_NE(Slurp(table).find("\\x6E\\xC3\\xA9\\x65\\x2E\""), std::string::npos) << "the translation's bytes";

  // Japanese is the story's own: no catalogue stands for it.
  EXPECT_NE(std::system((tool + "'" + table + "' Some ja '" + mo + "' po/ja.po 2>'" + said + "'").c_str()), 0);
  // The code ja is refused with a nonzero exit and a line naming the path.
  EXPECT_NE(Slurp(said).find("po/ja.po: \"ja\" is no catalogue's name"), std::string::npos) << Slurp(said);
}

}  // namespace

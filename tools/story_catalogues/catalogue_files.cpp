/*
 * Produces the translator's gettext template and the C++ translation table. The template lists
 * each distinct Japanese box text once, in first-seen order, with an extracted comment for every
 * box that shows it. The table has one array per catalogue, keyed by the Japanese converted to
 * Shift-JIS, then an index of all catalogues. Every string in the table is written as hex byte
 * escapes.
 */
#include "catalogue_files.h"

#include <iconv.h>

#include <cstdio>

namespace {

// A PO string literal.
std::string PoQuoted(const std::string& text) {
  // Only double quote, backslash, newline and tab are escaped; every other byte, UTF-8 included,
  // is copied unchanged.
  std::string quoted = "\"";
  for (const char letter : text) {
    if (letter == '"' || letter == '\\') {
      quoted += '\\';
      quoted += letter;
    } else if (letter == '\n') {
      quoted += "\\n";
    } else if (letter == '\t') {
      quoted += "\\t";
    } else {
      quoted += letter;
    }
  }
  return quoted + "\"";
}

// A C++ string literal holding exactly these bytes, whatever the compiler's execution charset.
std::string CppBytes(const std::string& bytes) {
  // Every byte becomes a \xNN escape, so "AB" gives "\x41\x42". A hex escape runs until a non-hex
  // character, and escaping every byte makes each one end at the next backslash.
  std::string literal = "\"";
  for (const char byte : bytes) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(byte));
    literal += escaped;
  }
  return literal + "\"";
}

bool Utf8ToShiftJis(const std::string& utf8, std::string& shiftJis) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  // A character takes at most two bytes in CP932 and at least one in UTF-8, so twice the input
  // size leaves room for the whole output. The unused tail is trimmed afterwards using outLeft.
  shiftJis.assign(utf8.size() * 2 + 1, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* out = shiftJis.data();
  std::size_t outLeft = shiftJis.size();
  // On a character with no CP932 form, iconv stops and returns -1. The function then returns
  // false, with only the bytes converted so far.
  const bool converted = iconv(converter, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  shiftJis.resize(shiftJis.size() - outLeft);
  return converted;
}

constexpr const char* kTemplateHead =
    "# The story of Fulgorama, box by box. Start a language with\n"
    "#   msginit --input=build/po/fulgorama.pot --locale=LL --output-file=po/LL.po\n"
    "# and set X-Language-Name to the language's own name; the build picks up every po/*.po.\n"
    "#\n"
    "# Each text is one box: up to four parts separated by ';', the first the speaker's name row\n"
    "# (empty for a caption), then up to three rows of speech. A ';' always starts a new row, so\n"
    "# write none inside a line. A row holds at most 49 bytes, and about 44 letters fit beside the\n"
    "# face; tests/ui/text_room_test.cpp measures every row of every catalogue on screen.\n"
    "msgid \"\"\n"
    "msgstr \"\"\n"
    "\"Project-Id-Version: Fulgorama 1.0\\n\"\n"
    "\"PO-Revision-Date: YEAR-MO-DA HO:MI+ZONE\\n\"\n"
    "\"Last-Translator: FULL NAME <EMAIL@ADDRESS>\\n\"\n"
    "\"Language-Team: LANGUAGE\\n\"\n"
    "\"Language: \\n\"\n"
    "\"X-Language-Name: \\n\"\n"
    "\"MIME-Version: 1.0\\n\"\n"
    "\"Content-Type: text/plain; charset=UTF-8\\n\"\n"
    "\"Content-Transfer-Encoding: 8bit\\n\"\n";

}  // namespace

std::string TemplateText(const std::vector<StoryBoxPlace>& boxes) {
  std::string text = kTemplateHead;
  std::vector<std::string> written;
  for (std::size_t index = 0; index < boxes.size(); ++index) {
    const std::string& japanese = boxes[index].text;
    bool seen = false;
    // This is a linear search over the texts already written. A repeated text is skipped whole,
    // because its first box already listed every box showing it.
    for (const std::string& done : written) seen = seen || done == japanese;
    if (seen) continue;
    written.push_back(japanese);
    text += "\n";
    // Every box that shows the text, so the translator knows where it stands and who says it.
    for (std::size_t other = index; other < boxes.size(); ++other) {
      if (boxes[other].text != japanese) continue;
      text += "#. " + boxes[other].where;
      if (!boxes[other].speaker.empty()) text += ": " + boxes[other].speaker;
      text += "\n";
    }
    text += "msgid " + PoQuoted(japanese) + "\nmsgstr \"\"\n";
  }
  return text;
}

bool CatalogueTableSource(const std::vector<MatchedCatalogue>& catalogues, const std::string& function,
                          std::string& source, std::string& problem) {
  source =
      "// Made by tools/story_catalogues from the story's catalogues; every edit belongs in the .po files.\n"
      "#include \"ui/story_catalogue.h\"\n\nnamespace {\n";
  for (std::size_t index = 0; index < catalogues.size(); ++index) {
    const MatchedCatalogue& catalogue = catalogues[index];
    const std::string name = "kTranslations" + std::to_string(index);
    source += "\n// " + catalogue.code + "\n";
    // An empty array is no C++: a catalogue without one usable text is an empty span.
    if (catalogue.translations.empty()) {
      source += "constexpr std::span<const StoryTranslation> " + name + ";\n";
      continue;
    }
    source += "constexpr StoryTranslation " + name + "[] = {\n";
    for (const auto& [japanese, translation] : catalogue.translations) {
      std::string key;
      // Keys are the Shift-JIS bytes, while each translation is written as the bytes it already
      // holds. On this failure, source is left partly built.
      if (!Utf8ToShiftJis(japanese, key)) {
        problem = "the Japanese \"" + japanese + "\" has no Shift-JIS form";
        return false;
      }
      source += "    {" + CppBytes(key) + ",\n     " + CppBytes(translation) + "},\n";
    }
    source += "};\n";
  }
  source += "\n";
  // For the same reason as empty translations, an empty list defines no kCatalogues and the
  // function returns an empty span.
  if (catalogues.empty()) {
    source += "}  // namespace\n\nstd::span<const StoryCatalogue> " + function + "() { return {}; }\n";
    return true;
  }
  source += "constexpr StoryCatalogue kCatalogues[] = {\n";
  for (std::size_t index = 0; index < catalogues.size(); ++index) {
    // Entries refer to the arrays by index, so kTranslationsN always pairs with catalogues[N].
    source += "    {" + CppBytes(catalogues[index].code) + ", " + CppBytes(catalogues[index].name) + ", kTranslations" +
              std::to_string(index) + "},\n";
  }
  source += "};\n\n}  // namespace\n\nstd::span<const StoryCatalogue> " + function + "() { return kCatalogues; }\n";
  return true;
}

// The story's language at start-up: --language, Japanese for a headless run, the player's setting,
// then the locale read the way gettext reads it for messages.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "app/language_choice.h"

namespace {

// The environment of one case.
std::map<std::string, std::string> environment;

// Looks a variable up in environment and returns its characters, or nullptr when the name is
// absent. A name mapped to "" returns an empty string, which the choosers count as unset. The
// pointer stays valid only until environment is reassigned.
const char* FromTable(const char* name) {
  const auto found = environment.find(name);
  return found != environment.end() ? found->second.c_str() : nullptr;
}

// The default list of available stories, Japanese first and then English.
const std::vector<std::string> kJapaneseAndEnglish = {"ja", "en"};

// One locale case: the variables set, the stories available and the language expected.
struct LocaleCase {
  const char* name;
  std::map<std::string, std::string> variables;
  std::vector<std::string> available;
  const char* chosen;
};

// The cases trace this order: LANGUAGE first, but only under a set locale other than C or POSIX,
// where C.UTF-8 counts as set. Then come LC_ALL, LC_MESSAGES and LANG, with an empty value
// skipped. A country's story is tried before its language's. For example, "de:fr_CA:ja:en" skips
// de and fr_CA, which have no story, and gives ja. With no match the choice is en, or ja when en
// is unavailable.
TEST(LanguageChoiceTest, TheLocaleAsGettextReadsIt) {
  const std::vector<std::string> withPortuguese = {"ja", "en", "pt", "pt_BR", "fr"};
  const LocaleCase cases[] = {
      {"nothing set", {}, kJapaneseAndEnglish, "en"},
      {"a Japanese LANG", {{"LANG", "ja_JP.UTF-8"}}, kJapaneseAndEnglish, "ja"},
      {"an English LANG", {{"LANG", "en_US.UTF-8"}}, kJapaneseAndEnglish, "en"},
      {"any other language is told in English", {{"LANG", "de_DE.UTF-8"}}, kJapaneseAndEnglish, "en"},
      {"the C locale", {{"LANG", "C.UTF-8"}}, kJapaneseAndEnglish, "en"},
      {"a bare code", {{"LANG", "ja"}}, kJapaneseAndEnglish, "ja"},
      {"a modifier", {{"LANG", "ja_JP@euro"}}, kJapaneseAndEnglish, "ja"},
      {"LC_MESSAGES before LANG", {{"LANG", "en_US.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}}, kJapaneseAndEnglish, "ja"},
      {"LC_ALL before LC_MESSAGES",
       {{"LC_ALL", "en_GB.UTF-8"}, {"LC_MESSAGES", "ja_JP.UTF-8"}, {"LANG", "ja_JP.UTF-8"}},
       kJapaneseAndEnglish,
       "en"},
      {"an empty variable counts as unset", {{"LC_ALL", ""}, {"LANG", "ja_JP.UTF-8"}}, kJapaneseAndEnglish, "ja"},
      {"LANGUAGE before everything", {{"LANGUAGE", "ja"}, {"LC_ALL", "en_US.UTF-8"}}, kJapaneseAndEnglish, "ja"},
      {"LANGUAGE's first entry with a story", {{"LANGUAGE", "de:fr_CA:ja:en"}, {"LANG", "de_DE.UTF-8"}},
       kJapaneseAndEnglish, "ja"},
      {"LANGUAGE naming no story", {{"LANGUAGE", "de:it"}, {"LANG", "ja_JP.UTF-8"}}, kJapaneseAndEnglish, "en"},
      {"LANGUAGE with empty entries", {{"LANGUAGE", "::ja_JP:"}, {"LANG", "en_US.UTF-8"}}, kJapaneseAndEnglish, "ja"},
      {"LANGUAGE is ignored in the C locale", {{"LANGUAGE", "ja"}, {"LANG", "C"}}, kJapaneseAndEnglish, "en"},
      {"LANGUAGE is ignored in the POSIX locale", {{"LANGUAGE", "ja"}, {"LC_ALL", "POSIX"}}, kJapaneseAndEnglish, "en"},
      {"LANGUAGE is ignored with no locale set", {{"LANGUAGE", "ja"}}, kJapaneseAndEnglish, "en"},
      {"LANGUAGE counts in C.UTF-8", {{"LANGUAGE", "ja"}, {"LANG", "C.UTF-8"}}, kJapaneseAndEnglish, "ja"},
      {"a country's own story first", {{"LANG", "pt_BR.UTF-8"}}, withPortuguese, "pt_BR"},
      {"else the language's", {{"LANG", "pt_PT.UTF-8"}}, withPortuguese, "pt"},
      {"a third language", {{"LANG", "fr_FR.UTF-8"}}, withPortuguese, "fr"},
      {"without English, Japanese", {{"LANG", "de_DE.UTF-8"}}, {"ja"}, "ja"},
  };
  // environment is replaced whole for each case, so no variable from the previous case survives
  // into the next.
  for (const LocaleCase& test : cases) {
    SCOPED_TRACE(test.name);
    environment = test.variables;
    EXPECT_EQ(StoryLanguageFromLocale(FromTable, test.available), test.chosen);
  }
}

// By the case names, the three source fields are the --language value, whether the run is
// headless, and the player's saved setting.
TEST(LanguageChoiceTest, TheCommandLineThenAHeadlessRunThenTheSettingThenTheLocale) {
  struct Case {
    const char* name;
    StoryLanguageSources sources;
    const char* chosen;
  };
  const Case cases[] = {
      {"the locale", {"", false, ""}, "ja"},
      {"the setting over the locale", {"", false, "en"}, "en"},
      {"a setting the story has no language for", {"", false, "xx"}, "ja"},
      {"a headless run in Japanese", {"", true, "en"}, "ja"},
      {"--language over everything", {"en", true, "ja"}, "en"},
      {"--language is taken as given, to be refused by name", {"xx", false, ""}, "xx"},
  };
  // LANG alone would give ja, so each case shows which source wins over the locale. A setting with
  // no story ("xx") falls through to it, while "xx" from the command line is returned unchanged.
  environment = {{"LANG", "ja_JP.UTF-8"}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    EXPECT_EQ(ChooseStoryLanguage(test.sources, FromTable, kJapaneseAndEnglish), test.chosen);
  }
}

}  // namespace

/*
 * Picks the story's language from, in turn, the command line, a headless run, the saved setting
 * and the locale variables. Each candidate except the command line and the headless choice is
 * checked against the list of stories on hand. A locale name loses its encoding and modifier, then
 * is tried whole and by its language part alone.
 */
#include "app/language_choice.h"

#include <algorithm>

namespace {

constexpr std::string_view kJapanese = "ja";
constexpr std::string_view kEnglish = "en";

std::string Variable(EnvironmentLookup environment, const char* name) {
  const char* value = environment(name);
  return value != nullptr ? value : "";
}

bool Has(const std::vector<std::string>& available, std::string_view code) {
  return std::find(available.begin(), available.end(), code) != available.end();
}

// The story that a locale name ("pt_BR.UTF-8@euro", "ja") asks for, or empty when it has none.
std::string StoryFor(std::string_view locale, const std::vector<std::string>& available) {
  // find_first_of gives npos when there is no '.' or '@', and substr then keeps the whole name;
  // "pt_BR.UTF-8@euro" becomes "pt_BR".
  locale = locale.substr(0, locale.find_first_of(".@"));
  if (!locale.empty() && Has(available, locale)) return std::string(locale);
  // "pt_BR" gives "pt"; a name with no '_' gives itself again.
  const std::string_view language = locale.substr(0, locale.find('_'));
  if (!language.empty() && Has(available, language)) return std::string(language);
  return {};
}

}  // namespace

std::string StoryLanguageFromLocale(EnvironmentLookup environment, const std::vector<std::string>& available) {
  std::string locale;
  // The first non-empty variable wins, so an empty LC_ALL falls through to LC_MESSAGES and then
  // LANG.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    locale = Variable(environment, name);
    if (!locale.empty()) break;
  }
  std::string chosen;
  const std::string list = Variable(environment, "LANGUAGE");
  // gettext leaves LANGUAGE alone in the C locale, which is also the locale when none is set.
  const bool cLocale = locale.empty() || locale == "C" || locale == "POSIX";
  if (!list.empty() && !cLocale) {
    // For "fr:de:ja" with stories {en, ja}: "fr" and "de" give empty, "ja" gives "ja". After the
    // last entry, start is end + 1, past the size, which ends the loop.
    for (std::size_t start = 0; start <= list.size() && chosen.empty();) {
      const std::size_t end = std::min(list.find(':', start), list.size());
      chosen = StoryFor(std::string_view(list).substr(start, end - start), available);
      start = end + 1;
    }
  } else {
    chosen = StoryFor(locale, available);
  }
  if (!chosen.empty()) return chosen;
  return std::string(Has(available, kEnglish) ? kEnglish : kJapanese);
}

std::string ChooseStoryLanguage(const StoryLanguageSources& sources, EnvironmentLookup environment,
                                const std::vector<std::string>& available) {
  // The command line is taken as given, without checking it against the list.
  if (!sources.commandLine.empty()) return sources.commandLine;
  if (sources.headless) return std::string(kJapanese);
  if (!sources.setting.empty() && Has(available, sources.setting)) return sources.setting;
  return StoryLanguageFromLocale(environment, available);
}

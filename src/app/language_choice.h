// Which language the story is told in at start-up.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Looks up an environment variable: std::getenv, or a table in the tests.
using EnvironmentLookup = const char* (*)(const char* name);

// The story's language as the locale asks for it, the way gettext reads the environment for its
// messages: LANGUAGE, a list such as "fr:de:ja" whose first entry with a story wins (ignored in the
// C locale, as gettext does: LC_ALL, LC_MESSAGES and LANG naming "C" or "POSIX", or all unset),
// else the first set of LC_ALL, LC_MESSAGES and LANG. "ja_JP.UTF-8"
// asks for "ja"; "pt_BR" matches a "pt_BR" story first, then a "pt" one. Where the locale asks for
// no language the story has, English; Japanese when there is no English story either.
std::string StoryLanguageFromLocale(EnvironmentLookup environment, const std::vector<std::string>& available);

struct StoryLanguageSources {
  std::string commandLine;  // --language, or empty
  bool headless = false;
  std::string setting;  // the settings file's "language", or empty
};

// In this order: --language; Japanese in a --headless run (its traces are the story's own); the
// player's setting when the story has that language; the locale.
std::string ChooseStoryLanguage(const StoryLanguageSources& sources, EnvironmentLookup environment,
                                const std::vector<std::string>& available);

// The language the story's boxes are told in. Japanese is the story's own; every other language is
// a catalogue built from po/ (ui/story_catalogue.h). A change shows from the next box on.
#pragma once

#include <string_view>
#include <vector>

#include "ui/dialogue_rows.h"
#include "ui/story_catalogue.h"

constexpr std::string_view kJapanese = "ja";

struct StoryLanguage {
  std::string_view code;  // "ja", "en": the value of --language and of the settings' "language"
  std::string_view name;  // the language's own name, UTF-8
};

// Japanese first, then each built catalogue's language.
std::vector<StoryLanguage> StoryLanguages();

// False, changing nothing, for a code the story has no language for.
bool SetStoryLanguage(std::string_view code);
// Tells the story from a catalogue that is not built in (nullptr: in Japanese).
void SetStoryCatalogue(const StoryCatalogue* catalogue);
std::string_view CurrentStoryLanguage();

// A box's text in the current language: the catalogue's UTF-8, or the box's own Shift-JIS
// Japanese when the catalogue has no text for it.
DialogueText StoryText(const char* japanese);

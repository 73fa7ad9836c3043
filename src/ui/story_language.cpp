/*
 * Keeps the story's current language as one file-local catalogue pointer, with nullptr standing
 * for the Japanese the scripts hold. SetStoryLanguage and SetStoryCatalogue set the pointer;
 * StoryText and CurrentStoryLanguage read it, so a change shows in the next text looked up.
 */
#include "ui/story_language.h"

#include <cstring>

namespace {

// The Japanese name, written out in UTF-8 bytes: this file is compiled to Shift-JIS.
constexpr std::string_view kJapaneseName = "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E";  // 日本語

const StoryCatalogue* currentCatalogue = nullptr;  // nullptr: the story's own Japanese

}  // namespace

std::vector<StoryLanguage> StoryLanguages() {
  std::vector<StoryLanguage> languages = {{kJapanese, kJapaneseName}};
  for (const StoryCatalogue& catalogue : BuiltStoryCatalogues()) languages.push_back({catalogue.code, catalogue.name});
  return languages;
}

// Japanese is matched first, then each built catalogue by code. An unknown code returns false and
// leaves the pointer alone.
bool SetStoryLanguage(std::string_view code) {
  if (code == kJapanese) {
    currentCatalogue = nullptr;
    return true;
  }
  for (const StoryCatalogue& catalogue : BuiltStoryCatalogues()) {
    if (code == catalogue.code) {
      currentCatalogue = &catalogue;
      return true;
    }
  }
  return false;
}

void SetStoryCatalogue(const StoryCatalogue* catalogue) { currentCatalogue = catalogue; }

std::string_view CurrentStoryLanguage() { return currentCatalogue != nullptr ? currentCatalogue->code : kJapanese; }

// A linear strcmp search where the first matching entry wins. A null text, or a box the catalogue
// lacks, comes back unchanged as Shift-JIS.
DialogueText StoryText(const char* japanese) {
  if (currentCatalogue != nullptr && japanese != nullptr) {
    for (const StoryTranslation& entry : currentCatalogue->translations) {
      if (std::strcmp(entry.japanese, japanese) == 0) return {entry.translation, TextEncoding::Utf8};
    }
  }
  return {japanese, TextEncoding::ShiftJis};
}

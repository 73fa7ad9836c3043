/*
 * Decides which catalogue codes are accepted, and matches one catalogue's entries against the
 * story's boxes. Each Japanese text's translation is kept once, provided TranslationProblem finds
 * nothing. Warnings are gathered for missing, unfit, left-over and mislabelled texts.
 */
#include "catalogue_match.h"

#include <map>
#include <set>

#include "translation_check.h"

namespace {

// These are plain ASCII range tests, independent of the locale.
bool IsLower(char letter) { return letter >= 'a' && letter <= 'z'; }
bool IsUpper(char letter) { return letter >= 'A' && letter <= 'Z'; }

}  // namespace

// The part before the first underscore must be two or three lowercase letters other than "ja". An
// optional part after it must be exactly two capitals. So "fr" and "pt_BR" pass, while "ja_JP",
// "Fr" and "fr_" fail.
bool IsCatalogueCode(const std::string& code) {
  const std::size_t underscore = code.find('_');
  const std::string language = code.substr(0, underscore);
  if (language.size() < 2 || language.size() > 3 || language == "ja") return false;
  for (const char letter : language) {
    if (!IsLower(letter)) return false;
  }
  if (underscore == std::string::npos) return true;
  const std::string country = code.substr(underscore + 1);
  return country.size() == 2 && IsUpper(country[0]) && IsUpper(country[1]);
}

MatchedCatalogue MatchCatalogue(const std::string& code, const std::string& sourceName, const MoCatalogue& catalogue,
                                const std::vector<StoryBoxPlace>& boxes, bool complete,
                                std::vector<std::string>& warnings) {
  const std::string lead = sourceName + ": warning: ";
  MatchedCatalogue matched;
  matched.code = code;
  matched.name = MoHeaderField(catalogue, "X-Language-Name");
  // The display name falls back to the code when the header has none or when it fails IsPlainUtf8.
  if (matched.name.empty() || !IsPlainUtf8(matched.name)) matched.name = code;
  const std::string declared = MoHeaderField(catalogue, "Language");
  if (!declared.empty() && declared != code) {
    warnings.push_back(lead + "its header says Language: " + declared + ", but the file is named for " + code);
  }

  std::map<std::string, std::string> byJapanese;
  // If the catalogue lists the same Japanese twice, the later translation wins.
  for (const MoEntry& entry : catalogue.entries) byJapanese[entry.original] = entry.translation;
  std::set<std::string> used;
  std::set<std::string> kept;
  for (const StoryBoxPlace& box : boxes) {
    const auto found = byJapanese.find(box.text);
    if (found == byJapanese.end()) {
      if (complete) warnings.push_back(lead + "no text for " + box.where + " (" + box.text + "); it stays in Japanese");
      continue;
    }
    // A text counts as used even when its translation is rejected below. It then gets the
    // rejection warning but not the left-over one.
    used.insert(box.text);
    const std::string problem = TranslationProblem(found->second);
    if (!problem.empty()) {
      warnings.push_back(lead + "the text for " + box.where + " cannot stand in the box: " + problem +
                         "; it stays in Japanese");
      continue;
    }
    // kept lets each Japanese text enter translations once, in the order of its first box,
    // although every box showing it is still checked.
    if (kept.insert(box.text).second) matched.translations.emplace_back(box.text, found->second);
  }
  for (const MoEntry& entry : catalogue.entries) {
    if (used.count(entry.original) == 0) {
      warnings.push_back(lead + "no box has the text \"" + entry.original + "\" (left over from an older story?)");
    }
  }
  return matched;
}

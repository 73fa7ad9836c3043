// The settings file's text (settings.ini) through the damage check and the line reader. Whatever
// the bytes, the settings read are ones the game can use (volumes 0 to 10, a window scale of 1 to
// 3, a key of its own for every action, none of them a key with a job of its own), every problem is
// one short line numbered in order, and the text the game writes for them reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ui/settings_text.h"

namespace {

void CheckUsable(const Settings& read) {
  if (read.musicVolume < 0 || read.musicVolume > 10 || read.soundVolume < 0 || read.soundVolume > 10) std::abort();
  if (read.windowScale < 1 || read.windowScale > 3) std::abort();
  if ((read.fullscreen != 0 && read.fullscreen != 1) || (read.fillScaling != 0 && read.fillScaling != 1)) std::abort();
  std::set<int> keys;
  for (const int label : read.keys.label) {
    if (!KeyCanBeBound(label) || !keys.insert(label).second) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  if (!SettingsTextDamage(text).empty()) return 0;
  Settings read = DefaultSettings();
  std::vector<SettingsLineProblem> problems;
  ParseSettingsText(text, read, problems);
  CheckUsable(read);
  int lastLine = 0;
  for (const SettingsLineProblem& problem : problems) {
    if (problem.line <= lastLine || problem.what.empty() || problem.what.size() > 200) std::abort();
    if (problem.what.find('\n') != std::string::npos) std::abort();
    lastLine = problem.line;
  }
  Settings again = DefaultSettings();
  std::vector<SettingsLineProblem> none;
  ParseSettingsText(FormatSettingsText(read), again, none);
  if (!none.empty() || !(again == read)) std::abort();
  return 0;
}

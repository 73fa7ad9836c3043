/*
 * Checks, reads and writes the text of the settings file. SettingsTextDamage first rejects bytes
 * that cannot be a settings file at all. ParseSettingsText then splits the text into lines,
 * matches each name against the table built by SettingNames and hands the value to ReadValue,
 * which writes into the Settings and returns either nothing or the reason it refused. Problems are
 * gathered with their line numbers and reading goes on. FormatSettingsText writes the same names
 * in the table's order.
 */
#include "ui/settings_text.h"

#include <charconv>
#include <cstddef>

#include "platform/platform.h"

namespace {

// Far more than every setting with the longest key names; anything longer is no settings file.
constexpr std::size_t kLongestSettingsText = 64 * 1024;
// Quoted cuts a value to this many bytes and appends "..." when anything was cut.
constexpr std::size_t kLongestShownValue = 40;

// Strips spaces, tabs and carriage returns at both ends, so CRLF line endings read like LF ones; a
// line of only blanks gives an empty view.
std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r");
  return text.substr(first, last - first + 1);
}

// Only ASCII A to Z are changed; every other byte, including the bytes of multibyte UTF-8, stays
// as it is.
std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& letter : lower) {
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
  }
  return lower;
}

// A value as a message quotes it: short, and without bytes that would garble the line.
std::string Quoted(std::string_view value) {
  // The cut counts bytes, not characters; control bytes below 0x20 become '?' so a message stays
  // on one line.
  std::string shown;
  for (const char letter : value.substr(0, kLongestShownValue)) {
    shown += static_cast<unsigned char>(letter) < 0x20 ? '?' : letter;
  }
  if (value.size() > kLongestShownValue) shown += "...";
  return "\"" + shown + "\"";
}

bool IsUtf8(std::string_view text) {
  std::size_t index = 0;
  while (index < text.size()) {
    const auto lead = static_cast<unsigned char>(text[index]);
    // The lead byte gives the number of continuation bytes: 0xxxxxxx none, 110xxxxx one, 1110xxxx
    // two, 11110xxx three; a stray continuation byte or 0xF8 and above gives -1.
    const int followers = lead < 0x80 ? 0 : (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : -1;
    // The followers must lie inside the text: with a lead at index 4 of a 6-byte text and 2
    // followers, 4 + 2 >= 6 fails. For a single byte the added 1 makes the bound unreachable.
    if (followers < 0 || index + followers >= text.size() + (followers == 0 ? 1 : 0)) return false;
    for (int follower = 1; follower <= followers; ++follower) {
      if ((static_cast<unsigned char>(text[index + follower]) & 0xC0) != 0x80) return false;
    }
    index += static_cast<std::size_t>(followers) + 1;
  }
  return true;
}

// The whole text must be a number in lowest..highest, inclusive. from_chars takes a leading '-'
// but no '+' or blanks, so "7x" and " 7" fail. On any failure `value` keeps its old content, which
// is the default being read over.
bool ReadWholeNumber(std::string_view text, int lowest, int highest, int& value) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || number < lowest || number > highest) {
    return false;
  }
  value = number;
  return true;
}

// "ja", "en", "pt_BR": two or three lowercase letters, then maybe "_" and a region.
bool IsLanguageCode(std::string_view value) {
  // Counts the leading lowercase letters. "pt_BR" gives 2, then the region "BR" after the '_'.
  std::size_t letters = 0;
  while (letters < value.size() && value[letters] >= 'a' && value[letters] <= 'z') ++letters;
  if (letters < 2 || letters > 3) return false;
  // A bare code such as "en" ends here; "EN" already failed above because the letters must be
  // lowercase.
  if (letters == value.size()) return true;
  const std::string_view region = value.substr(letters + 1);
  // The separator must be '_', and the region must be 2 or 3 uppercase letters or digits, so
  // "es_419" passes and "pt_" fails with an empty region.
  if (value[letters] != '_' || region.size() < 2 || region.size() > 3) return false;
  for (const char letter : region) {
    if (!((letter >= 'A' && letter <= 'Z') || (letter >= '0' && letter <= '9'))) return false;
  }
  return true;
}

// The names of the settings, in the order the file lists them.
enum class Setting { MusicVolume, SoundVolume, Display, WindowScale, Scaling, Language, Key };

// Fixed entries have a name and action -1; key entries have no name, and NameOf builds one from
// the action.
struct SettingName {
  const char* name;
  Setting setting;
  int action;  // for the keys
};

// The index of an entry in this vector is the index ParseSettingsText uses to mark a setting as
// seen.
std::vector<SettingName> SettingNames() {
  std::vector<SettingName> names = {
      {"music_volume", Setting::MusicVolume, -1}, {"sound_volume", Setting::SoundVolume, -1},
      {"display", Setting::Display, -1},          {"window_scale", Setting::WindowScale, -1},
      {"scaling", Setting::Scaling, -1},          {"language", Setting::Language, -1},
  };
  // One entry per bound action, in action order, after the six fixed settings.
  for (int action = 0; action < BoundAction::Count; ++action) names.push_back({nullptr, Setting::Key, action});
  return names;
}

std::string NameOf(const SettingName& entry) {
  // A key entry is named "key_" plus its action's settingName, as in key_fire.
  return entry.setting == Setting::Key ? std::string("key_") + kBoundActions[entry.action].settingName : entry.name;
}

// Reads one value into `read`; an empty result when it was taken, else why not.
std::string ReadValue(const SettingName& entry, std::string_view value, Settings& read, const bool keySetInFile[]) {
  const std::string name = NameOf(entry);
  const std::string lower = Lowercase(value);
  switch (entry.setting) {
    case Setting::MusicVolume:
    case Setting::SoundVolume: {
      // Both volumes share one range check; the reference picks the field that ReadWholeNumber may
      // write.
      int& volume = entry.setting == Setting::MusicVolume ? read.musicVolume : read.soundVolume;
      if (ReadWholeNumber(value, 0, 10, volume)) return {};
      return name + " is a whole number from 0 to 10, not " + Quoted(value);
    }
    case Setting::Display:
      // The word values are compared lowercased, so "FullScreen" is taken; numbers and the
      // language code are checked as written.
      if (lower == "window" || lower == "fullscreen") {
        read.fullscreen = lower == "fullscreen" ? 1 : 0;
        return {};
      }
      return "display is window or fullscreen, not " + Quoted(value);
    case Setting::WindowScale:
      // The accepted range ends at kLargestWindowScaleSetting.
      if (ReadWholeNumber(value, 1, kLargestWindowScaleSetting, read.windowScale)) return {};
      return "window_scale is 1, 2 or 3, not " + Quoted(value);
    case Setting::Scaling:
      if (lower == "sharp" || lower == "fill") {
        read.fillScaling = lower == "fill" ? 1 : 0;
        return {};
      }
      return "scaling is sharp or fill, not " + Quoted(value);
    case Setting::Language:
      // Whether the story has the language is the game's to say at start-up; a file written by a
      // build with more catalogues must still read here.
      if (IsLanguageCode(value)) {
        // The code is kept as written, region case included.
        read.language = std::string(value);
        return {};
      }
      return "language is a code such as ja or en, not " + Quoted(value);
    case Setting::Key: {
      const std::string keyName(value);
      const int label = KeyLabelFromName(keyName.c_str());
      // A label of 0 means that no key has that name.
      if (label == 0) return name + ": no key is named " + Quoted(value);
      if (!KeyCanBeBound(label)) return name + ": " + Quoted(value) + " keeps its own job and is no action's key";
      const int holder = ActionOfKey(read.keys, label);
      // A key is refused only when another action got it from an accepted line of this same file.
      // If that action has it only from the defaults, BindKey gives it to this action.
      if (holder >= 0 && holder != entry.action && keySetInFile[holder]) {
        return name + ": " + Quoted(value) + " is already the key of " + kBoundActions[holder].settingName;
      }
      BindKey(read.keys, entry.action, label);
      return {};
    }
  }
  // Reached only for a setting the switch does not list.
  return {};
}

}  // namespace

// Checks run in this order and the first that fails is the reason given; an empty result means the
// text may be parsed.
std::string SettingsTextDamage(std::string_view text) {
  if (text.size() > kLongestSettingsText) return "is far too long to be a settings file";
  if (text.find('\0') != std::string_view::npos) return "is not a text file (it holds zero bytes)";
  if (!IsUtf8(text)) return "is not UTF-8 text";
  return {};
}

void ParseSettingsText(std::string_view text, Settings& read, std::vector<SettingsLineProblem>& problems) {
  const std::vector<SettingName> names = SettingNames();
  std::vector<bool> seen(names.size(), false);
  // Marks the actions whose key came from an accepted line of this text. ReadValue uses it to tell
  // a clash within the file from a clash with the defaults.
  bool keySetInFile[BoundAction::Count] = {};
  int lineNumber = 0;
  std::size_t start = 0;
  // Using <= reads a last line that has no '\n'. A text ending in '\n' yields one more, empty
  // line, which is passed over; empty text gives one empty line.
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    ++lineNumber;
    const std::string_view line = Trimmed(text.substr(start, end - start));
    start = end + 1;
    // A '#' counts only as the first character after trimming; a '#' later on is part of the
    // value.
    if (line.empty() || line[0] == '#') continue;
    // The line splits at its first '=', so a value may itself contain '='.
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      problems.push_back({lineNumber, "not a \"name = value\" line: " + Quoted(line)});
      continue;
    }
    // Names are matched lowercased and trimmed, so "Music_Volume = 3" counts.
    const std::string name = Lowercase(Trimmed(line.substr(0, equals)));
    const std::string_view value = Trimmed(line.substr(equals + 1));
    std::size_t found = 0;
    while (found < names.size() && NameOf(names[found]) != name) ++found;
    if (found == names.size()) {
      problems.push_back({lineNumber, "unknown setting " + Quoted(name)});
      continue;
    }
    // Only a line that was accepted marks its setting as seen. A rejected first line therefore
    // leaves room for a later valid one.
    if (seen[found]) {
      problems.push_back({lineNumber, name + " is set twice; the first one counts"});
      continue;
    }
    if (std::string problem = ReadValue(names[found], value, read, keySetInFile); !problem.empty()) {
      problems.push_back({lineNumber, problem});
      continue;
    }
    seen[found] = true;
    // Only now does the key block other actions from taking it later in the file.
    if (names[found].setting == Setting::Key) keySetInFile[names[found].action] = true;
  }
}

// Writes every setting in table order. A language is written only when one is set, so that reading
// the file again keeps the default.
std::string FormatSettingsText(const Settings& written) {
  std::string text =
      "# Fulgorama's settings, written by the game when its options screen closes: one \"name = value\" a line.\n";
  text += "music_volume = " + std::to_string(written.musicVolume) + "\n";
  text += "sound_volume = " + std::to_string(written.soundVolume) + "\n";
  text += std::string("display = ") + (written.fullscreen != 0 ? "fullscreen" : "window") + "\n";
  text += "window_scale = " + std::to_string(written.windowScale) + "\n";
  text += std::string("scaling = ") + (written.fillScaling != 0 ? "fill" : "sharp") + "\n";
  if (!written.language.empty()) text += "language = " + written.language + "\n";
  for (int action = 0; action < BoundAction::Count; ++action) {
    text += std::string("key_") + kBoundActions[action].settingName + " = " + KeyLabelName(written.keys.label[action]) +
            "\n";
  }
  return text;
}

/*
 * Turns script text into a list of lines and writes lines back in the same form. Each line holds a
 * frame number plus the keys, pad directions, pad buttons and single pressed key its tokens name.
 * The kKeyTokens table ties the parts together: its order gives each key's bit in keyMask, the
 * order ScriptableKeyCodes returns, and the order a formatted line lists keys. Lookup by frame
 * relies on the parser refusing any frame that does not rise above the one before.
 */
#include "platform/input_script.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <iterator>

namespace {

struct KeyToken {
  const char* token;
  int keyCode;
};

// Keyboard tokens and their DirectInput key codes, in the order a recorded line lists them.
constexpr KeyToken kKeyTokens[] = {
    {"z", 44},   {"x", 45},      {"c", 46},     {"a", 30},     {"s", 31},      {"space", 57},
    {"esc", 1},  {"up", 200},    {"down", 208}, {"left", 203}, {"right", 205},
    {"f1", 59},  // the options key; last, so the lines of sessions without it read as before
};

struct PadToken {
  const char* token;
  int bit;
};

// The directions take the low four bits of the pad word. Button n of pad1..pad16 takes 16 << (n -
// 1), so pad16 is 0x80000 and everything fits the 0xFFFFF mask the recorder keeps.
constexpr PadToken kPadDirectionTokens[] = {
    {"pad-down", 1},
    {"pad-left", 2},
    {"pad-right", 4},
    {"pad-up", 8},
};

constexpr int kPadButtonCount = 16;

// A word of the script as a message shows it: bytes that are not printable ASCII as \xNN, and
// a long word cut, so a damaged or binary file still gives one short readable line.
std::string Shown(std::string_view word) {
  // A byte 0x01 shows as \x01. A word over 40 bytes keeps its first 40 and gains "...".
  constexpr std::size_t kLongestShown = 40;
  std::string shown;
  for (std::size_t index = 0; index < word.size() && index < kLongestShown; ++index) {
    const unsigned char byte = static_cast<unsigned char>(word[index]);
    if (byte >= 0x20 && byte < 0x7F) {
      shown += static_cast<char>(byte);
    } else {
      constexpr char kDigits[] = "0123456789ABCDEF";
      shown += "\\x";
      shown += kDigits[byte >> 4];
      shown += kDigits[byte & 15];
    }
  }
  if (word.size() > kLongestShown) shown += "...";
  return "\"" + shown + "\"";
}

std::string LineError(int lineNumber, const std::string& what) {
  return "line " + std::to_string(lineNumber) + ": " + what;
}

// "pad1" .. "pad16" -> the button's bit value, else 0.
int PadButtonBit(std::string_view token) {
  if (token.size() < 4 || token.substr(0, 3) != "pad") return 0;
  int number = 0;
  const char* first = token.data() + 3;
  const char* last = token.data() + token.size();
  const auto [end, error] = std::from_chars(first, last, number);
  // Refuses a leading zero ("pad01"), a sign ("pad-1" parses to -1 and fails number < 1), trailing
  // text and numbers past 16. "pad16" gives 16 << 15.
  if (error != std::errc() || end != last || *first == '0' || number < 1 || number > kPadButtonCount) return 0;
  return 16 << (number - 1);
}

static_assert(std::size(kKeyTokens) <= 16, "every key a script names has its bit in keyMask");
static_assert(sizeof(InputScriptLine) <= 16, "the memory a script takes is documented by this size");

// "key:106" -> the label 106, else 0.
int PressedLabel(std::string_view token) {
  constexpr std::string_view kPrefix = "key:";
  if (token.size() <= kPrefix.size() || token.substr(0, kPrefix.size()) != kPrefix) return 0;
  int label = 0;
  const char* first = token.data() + kPrefix.size();
  const char* last = token.data() + token.size();
  const auto [end, error] = std::from_chars(first, last, label);
  // As for pad buttons, "key:0", "key:07" and "key:-3" give 0, so 0 can mean no token.
  if (error != std::errc() || end != last || *first == '0' || label < 1) return 0;
  return label;
}

// Tries key names, then directions, then pad buttons, then a pressed key. A repeated token sets
// the same bit again, and a second key: token replaces the first.
bool ApplyToken(std::string_view token, InputScriptLine& line) {
  for (std::size_t index = 0; index < std::size(kKeyTokens); ++index) {
    if (token == kKeyTokens[index].token) {
      line.keyMask = static_cast<std::uint16_t>(line.keyMask | (1u << index));
      return true;
    }
  }
  for (const PadToken& pad : kPadDirectionTokens) {
    if (token == pad.token) {
      line.padBits |= pad.bit;
      return true;
    }
  }
  if (const int bit = PadButtonBit(token); bit != 0) {
    line.padBits |= bit;
    return true;
  }
  if (const int label = PressedLabel(token); label != 0) {
    line.pressedLabel = label;
    return true;
  }
  return false;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
  std::vector<std::string_view> words;
  size_t position = 0;
  while (position < text.size()) {
    // Carriage returns count as spaces, so a file with CRLF line ends parses like one with LF.
    while (position < text.size() && (text[position] == ' ' || text[position] == '\t' || text[position] == '\r')) {
      ++position;
    }
    const size_t start = position;
    while (position < text.size() && text[position] != ' ' && text[position] != '\t' && text[position] != '\r') {
      ++position;
    }
    if (position > start) words.push_back(text.substr(start, position - start));
  }
  return words;
}

}  // namespace

std::vector<int> InputScriptLine::KeyCodes() const {
  std::vector<int> codes;
  for (std::size_t index = 0; index < std::size(kKeyTokens); ++index) {
    if ((keyMask & (1u << index)) != 0) codes.push_back(kKeyTokens[index].keyCode);
  }
  return codes;
}

bool ParseInputScript(std::string_view text, InputScript& script, std::string& error) {
  // Lines parsed before an error stay in script.
  script.lines.clear();
  int lineNumber = 0;
  size_t lineStart = 0;
  // With <=, text ending in '\n' still passes through one last, empty line, and empty text yields
  // no lines. The break below ends the loop.
  while (lineStart <= text.size()) {
    size_t lineEnd = text.find('\n', lineStart);
    if (lineEnd == std::string_view::npos) lineEnd = text.size();
    ++lineNumber;
    std::string_view line = text.substr(lineStart, lineEnd - lineStart);
    if (const size_t comment = line.find('#'); comment != std::string_view::npos) line = line.substr(0, comment);
    const std::vector<std::string_view> words = SplitWords(line);
    if (!words.empty()) {
      InputScriptLine parsed;
      const std::string_view frameWord = words[0];
      const auto [end, parseError] = std::from_chars(frameWord.data(), frameWord.data() + frameWord.size(), parsed.frame);
      // from_chars takes no '+' and fails on numbers beyond int. "-5" parses, but it is refused
      // here.
      if (parseError != std::errc() || end != frameWord.data() + frameWord.size() || parsed.frame < 0) {
        error = LineError(lineNumber, "expected a frame number, found " + Shown(frameWord));
        return false;
      }
      // Strictly rising frames keep the binary search in InputScriptLineAt valid, so a repeated
      // frame is refused too.
      if (!script.lines.empty() && parsed.frame <= script.lines.back().frame) {
        error = LineError(lineNumber, "frame " + std::to_string(parsed.frame) + " does not come after frame " +
                                          std::to_string(script.lines.back().frame));
        return false;
      }
      for (size_t index = 1; index < words.size(); ++index) {
        if (!ApplyToken(words[index], parsed)) {
          error = LineError(lineNumber, "unknown key or button " + Shown(words[index]));
          return false;
        }
      }
      script.lines.push_back(parsed);
    }
    if (lineEnd == text.size()) break;
    lineStart = lineEnd + 1;
  }
  return true;
}

const InputScriptLine* InputScriptLineAt(const InputScript& script, int frame) {
  // The last line whose frame is not after the given one.
  const auto after = std::upper_bound(script.lines.begin(), script.lines.end(), frame,
                                      [](int value, const InputScriptLine& line) { return value < line.frame; });
  if (after == script.lines.begin()) return nullptr;
  return &*(after - 1);
}

std::string FormatInputScriptLine(int frame, const std::vector<int>& keyCodes, int padBits, int pressedLabel) {
  std::string line = std::to_string(frame);
  // Keys follow table order whatever the order of keyCodes, and codes outside the table are
  // dropped. Frame 120, codes {205, 44}, padBits 4 | 16 and label 106 give "120 z right pad-right
  // pad1 key:106", which ParseInputScript reads back to the same line.
  for (const KeyToken& key : kKeyTokens) {
    if (std::find(keyCodes.begin(), keyCodes.end(), key.keyCode) != keyCodes.end()) {
      line += ' ';
      line += key.token;
    }
  }
  for (const PadToken& pad : kPadDirectionTokens) {
    if ((padBits & pad.bit) != 0) {
      line += ' ';
      line += pad.token;
    }
  }
  for (int button = 1; button <= kPadButtonCount; ++button) {
    if ((padBits & (16 << (button - 1))) != 0) line += " pad" + std::to_string(button);
  }
  // A label of 0 or below is left out, like pad bits above pad16.
  if (pressedLabel > 0) line += " key:" + std::to_string(pressedLabel);
  return line;
}

const std::vector<int>& ScriptableKeyCodes() {
  // Built once, on the first call, from the same table, so a code's index here is its bit in
  // keyMask.
  static const std::vector<int> keyCodes = [] {
    std::vector<int> codes;
    for (const KeyToken& key : kKeyTokens) codes.push_back(key.keyCode);
    return codes;
  }();
  return keyCodes;
}

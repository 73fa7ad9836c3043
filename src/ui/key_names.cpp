/*
 * Turns a key label into on-screen text. An empty name from KeyLabelName shows as "-". An ASCII
 * name is upper-cased and cut to 18 characters. Any other name is converted from UTF-8 to CP932
 * with iconv, and if that fails it falls back to the label's hex code point.
 */
#include "ui/key_names.h"

#include <iconv.h>

#include <cstdio>

#include "platform/platform.h"

namespace {

constexpr std::size_t kLongestShownName = 18;

bool IsAscii(const std::string& text) {
  for (const char letter : text) {
    if (static_cast<unsigned char>(letter) >= 0x80) return false;
  }
  return true;
}

// UTF-8 to Shift-JIS; false when a character has no Shift-JIS form.
bool ToShiftJis(const std::string& utf8, std::string& shiftJis) {
  iconv_t converter = iconv_open("CP932", "UTF-8");
  if (converter == reinterpret_cast<iconv_t>(-1)) return false;
  // A UTF-8 character of one byte becomes at most one CP932 byte, and one of two or more becomes
  // at most two, so this buffer always has room.
  std::string out(utf8.size() * 2 + 4, '\0');
  char* in = const_cast<char*>(utf8.data());
  std::size_t inLeft = utf8.size();
  char* next = out.data();
  std::size_t outLeft = out.size();
  const bool converted = iconv(converter, &in, &inLeft, &next, &outLeft) != static_cast<std::size_t>(-1);
  iconv_close(converter);
  // Trims the string to the bytes written. A partial result on failure is discarded by the caller.
  out.resize(out.size() - outLeft);
  shiftJis = out;
  return converted;
}

}  // namespace

std::string KeyNameOnScreen(int label) {
  std::string name = KeyLabelName(label);
  if (name.empty()) return "-";
  if (IsAscii(name)) {
    for (char& letter : name) {
      if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    }
    // A 20-character name keeps its first 15 characters plus "...", which makes 18.
    if (name.size() > kLongestShownName) name = name.substr(0, kLongestShownName - 3) + "...";
    return name;
  }
  std::string shiftJis;
  if (ToShiftJis(name, shiftJis)) return shiftJis;
  char codePoint[16];
  // Label 233 gives "U+00E9".
  std::snprintf(codePoint, sizeof codePoint, "U+%04X", static_cast<unsigned int>(label));
  return codePoint;
}

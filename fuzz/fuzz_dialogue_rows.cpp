// Dialogue text through the row splitter, read as Shift-JIS and as UTF-8. Whatever the text, every
// row stays inside its 50 bytes and ends with a 0, and each row holds the start of its part of the
// text, cut between whole characters.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "ui/dialogue_rows.h"

namespace {

// The second byte of a two-byte Shift-JIS character.
bool IsTrailByte(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC); }

// The width of the character at `at`: in Shift-JIS a lead byte with a proper second byte makes a
// pair; in UTF-8 a lead byte with all its continuation bytes makes one character.
size_t CharacterWidth(const std::string& part, size_t at, TextEncoding encoding) {
  const auto lead = static_cast<unsigned char>(part[at]);
  if (encoding == TextEncoding::ShiftJis) {
    const bool pair =
        IsShiftJisLeadByte(lead) && at + 1 < part.size() && IsTrailByte(static_cast<unsigned char>(part[at + 1]));
    return pair ? 2 : 1;
  }
  const size_t width = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  for (size_t next = 1; next < width; ++next) {
    if (at + next >= part.size() || (static_cast<unsigned char>(part[at + next]) & 0xC0) != 0x80) return 1;
  }
  return width;
}

void CheckSplit(const std::string& text, TextEncoding encoding) {
  DialogueRows rows;
  std::memset(&rows, 0x55, sizeof rows);  // every byte must be written
  SplitDialogueText(text.c_str(), rows, encoding);
  if (rows.encoding != encoding) std::abort();

  size_t partStart = 0;
  for (int row = 0; row < kDialogueRowCount; ++row) {
    const char* shown = rows.row[row];
    const size_t length = strnlen(shown, kDialogueRowBytes);
    if (length >= static_cast<size_t>(kDialogueRowBytes)) std::abort();
    for (size_t rest = length; rest < static_cast<size_t>(kDialogueRowBytes); ++rest) {
      if (shown[rest] != 0) std::abort();
    }
    const size_t partEnd = std::min(text.find(kDialogueSeparator, partStart), text.size());
    const std::string part = partStart <= text.size() ? text.substr(partStart, partEnd - partStart) : std::string();
    if (part.compare(0, length, shown, length) != 0) std::abort();
    // A row cut short keeps whole characters: it never ends on the first byte of a pair.
    if (length < part.size() && length > 0) {
      size_t at = 0;
      while (at < length) at += CharacterWidth(part, at, encoding);
      if (at != length) std::abort();
    }
    partStart = partEnd == text.size() ? text.size() + 1 : partEnd + 1;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The splitter takes a 0-terminated string: the text ends at the first 0 byte.
  const std::string text(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), size));
  CheckSplit(text, TextEncoding::ShiftJis);
  CheckSplit(text, TextEncoding::Utf8);
  return 0;
}

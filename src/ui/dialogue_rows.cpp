#include "ui/dialogue_rows.h"

namespace {

bool IsShiftJisTrailByte(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC); }

bool IsUtf8ContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes of the character that starts at `next`. A character whose bytes are not all there
// (damaged text) counts its first byte alone, so a cut always falls between characters of the text.
int CharacterWidth(const unsigned char* next, TextEncoding encoding) {
  if (encoding == TextEncoding::ShiftJis) return IsShiftJisLeadByte(next[0]) && IsShiftJisTrailByte(next[1]) ? 2 : 1;
  const int width = next[0] >= 0xF0 ? 4 : next[0] >= 0xE0 ? 3 : next[0] >= 0xC0 ? 2 : 1;
  for (int offset = 1; offset < width; ++offset) {
    if (!IsUtf8ContinuationByte(next[offset])) return 1;
  }
  return width;
}

}  // namespace

bool IsShiftJisLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

void SplitDialogueText(const char* text, DialogueRows& rows, TextEncoding encoding) {
  for (char(&row)[kDialogueRowBytes] : rows.row) {
    for (char& byte : row) byte = 0;
  }
  rows.encoding = encoding;
  if (text == nullptr) return;
  constexpr int kLastTextColumn = kDialogueRowBytes - 1;
  int rowIndex = 0;
  int column = 0;
  bool rowFull = false;  // the part ran past the row: its remaining bytes are dropped
  const unsigned char* next = reinterpret_cast<const unsigned char*>(text);
  while (*next != 0) {
    const unsigned char byte = *next;
    // ';' (0x3B) is never a byte of a multi-byte character in either encoding, so it always separates.
    if (byte == static_cast<unsigned char>(kDialogueSeparator)) {
      rowIndex += 1;
      if (rowIndex == kDialogueRowCount) return;
      column = 0;
      rowFull = false;
      next += 1;
      continue;
    }
    const int width = CharacterWidth(next, encoding);
    if (!rowFull && column + width <= kLastTextColumn) {
      for (int offset = 0; offset < width; ++offset) rows.row[rowIndex][column++] = static_cast<char>(next[offset]);
    } else {
      rowFull = true;
    }
    next += width;
  }
}

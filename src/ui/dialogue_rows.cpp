#include "ui/dialogue_rows.h"

namespace {

bool IsShiftJisTrailByte(unsigned char byte) { return (byte >= 0x40 && byte <= 0x7E) || (byte >= 0x80 && byte <= 0xFC); }

}  // namespace

bool IsShiftJisLeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

void SplitDialogueText(const char* text, DialogueRows& rows) {
  for (char(&row)[kDialogueRowBytes] : rows.row) {
    for (char& byte : row) byte = 0;
  }
  if (text == nullptr) return;
  constexpr int kLastTextColumn = kDialogueRowBytes - 1;
  int rowIndex = 0;
  int column = 0;
  bool rowFull = false;  // the part ran past the row: its remaining bytes are dropped
  const unsigned char* next = reinterpret_cast<const unsigned char*>(text);
  while (*next != 0) {
    const unsigned char byte = *next;
    // ';' (0x3B) can never be the second byte of a two-byte character, so it always separates.
    if (byte == static_cast<unsigned char>(kDialogueSeparator)) {
      rowIndex += 1;
      if (rowIndex == kDialogueRowCount) return;
      column = 0;
      rowFull = false;
      next += 1;
      continue;
    }
    // A lead byte without a proper second byte (damaged text) is kept as a single byte.
    const int width = IsShiftJisLeadByte(byte) && IsShiftJisTrailByte(next[1]) ? 2 : 1;
    if (!rowFull && column + width <= kLastTextColumn) {
      for (int offset = 0; offset < width; ++offset) rows.row[rowIndex][column++] = static_cast<char>(next[offset]);
    } else {
      rowFull = true;
    }
    next += width;
  }
}

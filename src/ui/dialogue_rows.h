// The text of a dialogue box split into its four rows. A text is up to four parts separated by
// ';': the speaker's name, then up to three lines of speech. The story's own texts are Shift-JIS
// bytes; a translated story's are UTF-8.
#pragma once

constexpr int kDialogueRowCount = 4;
constexpr int kDialogueRowBytes = 50;  // 49 bytes of text and the closing 0
constexpr char kDialogueSeparator = ';';

enum class TextEncoding { ShiftJis, Utf8 };

struct DialogueText {
  const char* bytes;
  TextEncoding encoding;
};

struct DialogueRows {
  char row[kDialogueRowCount][kDialogueRowBytes] = {};
  TextEncoding encoding = TextEncoding::ShiftJis;
};

// Fills every row from the text; rows the text does not reach are empty. A part longer than 49
// bytes is cut at the last whole character that fits, and anything after a fourth part is dropped,
// so no text can write outside the rows.
void SplitDialogueText(const char* text, DialogueRows& rows, TextEncoding encoding = TextEncoding::ShiftJis);

// True for a byte that starts a two-byte Shift-JIS character.
bool IsShiftJisLeadByte(unsigned char byte);

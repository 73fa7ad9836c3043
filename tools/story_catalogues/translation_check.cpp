/*
 * Checks a translation in two passes. IsPlainUtf8 decodes each UTF-8 sequence and rejects
 * malformed ones and control characters. TranslationProblem then counts the bytes of each
 * ';'-separated part against the row limits.
 */
#include "translation_check.h"

#include "ui/dialogue_rows.h"

namespace {

// The length of the UTF-8 sequence that starts with `lead`, or 0 for a byte that starts none.
std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80) return 1;
  // Every other lead byte gives 0: 0xC0 and 0xC1 could only start overlong forms, and 0x80 to 0xBF
  // are continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

bool IsPlainUtf8(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = SequenceLength(lead);
    // A lead byte below 0x20 rejects newlines too, which keeps the text on one line.
    if (length == 0 || at + length > text.size() || lead < 0x20 || lead == 0x7F) return false;
    // 0x7F >> length keeps the lead's payload bits: 0xC3 & 0x1F is 3, and with the next byte 0xA9
    // this gives (3 << 6) | 0x29 = 0xE9.
    unsigned int codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t next = 1; next < length; ++next) {
      const auto byte = static_cast<unsigned char>(text[at + next]);
      if ((byte & 0xC0) != 0x80) return false;
      codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // Overlong forms, UTF-16 surrogates and the C1 controls are no text.
    const unsigned int smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (codePoint < smallest[length] || (codePoint >= 0xD800 && codePoint <= 0xDFFF) ||
        (codePoint >= 0x80 && codePoint < 0xA0) || codePoint > 0x10FFFF) {
      return false;
    }
    at += length;
  }
  return true;
}

std::string TranslationProblem(std::string_view text) {
  if (!IsPlainUtf8(text)) return "not UTF-8 text on one line";
  int part = 1;
  std::size_t partBytes = 0;
  for (const char byte : text) {
    if (byte == kDialogueSeparator) {
      if (++part > kDialogueRowCount) {
        return "more than " + std::to_string(kDialogueRowCount) + " parts (a ';' always starts a new row)";
      }
      partBytes = 0;
    } else if (++partBytes == static_cast<std::size_t>(kDialogueRowBytes)) {
      return "part " + std::to_string(part) + " is longer than " + std::to_string(kDialogueRowBytes - 1) + " bytes";
    }
  }
  return {};
}

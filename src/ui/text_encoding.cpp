#include "ui/text_encoding.h"

#include <iconv.h>

#include <cerrno>

namespace {

constexpr std::string_view kReplacementCharacter = "\xEF\xBF\xBD";

}  // namespace

std::string ShiftJisToUtf8(std::string_view text) {
  std::string out;
  iconv_t converter = iconv_open("UTF-8", "CP932");
  if (converter == reinterpret_cast<iconv_t>(-1)) {
    // Without the converter only plain ASCII can be passed on faithfully.
    for (const char byte : text) {
      if (static_cast<unsigned char>(byte) < 0x80) {
        out += byte;
      } else {
        out += kReplacementCharacter;
      }
    }
    return out;
  }
  char* in = const_cast<char*>(text.data());
  size_t inLeft = text.size();
  char buffer[256];
  while (inLeft > 0) {
    char* outNext = buffer;
    size_t outLeft = sizeof buffer;
    const size_t result = iconv(converter, &in, &inLeft, &outNext, &outLeft);
    out.append(buffer, static_cast<size_t>(outNext - buffer));
    if (result != static_cast<size_t>(-1)) break;
    if (errno == E2BIG) continue;
    // A byte that starts no character, or a character cut off at the end: skip one byte.
    out += kReplacementCharacter;
    ++in;
    --inLeft;
  }
  iconv_close(converter);
  return out;
}

std::string DialogueRowInUtf8(const DialogueRows& rows, int row) {
  if (rows.encoding == TextEncoding::Utf8) return rows.row[row];
  return ShiftJisToUtf8(rows.row[row]);
}

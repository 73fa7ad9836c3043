/*
 * Prepares single lines of game text for the font library: CP932 lines are converted to UTF-8
 * through a caller's iconv converter, and UTF-8 lines are checked sequence by sequence. Any byte
 * that starts no character becomes '?' and is counted in the caller's `replaced`.
 * Utf8SequenceLength is shared by the cleaner and by NextCodePoint, and FixedPitchWidth measures a
 * CP932 line in half-width units.
 */
#include "platform/text_lines.h"

#include <cerrno>

namespace {

// Only the lead byte is tested; whatever follows it is taken as the trail byte.
bool IsCp932LeadByte(unsigned char byte) { return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC); }

// The length of the UTF-8 sequence at `at`, or 0 when no whole, well-formed character starts there.
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto lead = static_cast<unsigned char>(text[at]);
  // 0xC0 and 0xC1 give 0 because they only start overlong forms, and 0xF5 and above are beyond
  // Unicode.
  const std::size_t length = lead < 0x80 ? 1 : lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || at + length > text.size()) return 0;
  for (std::size_t next = 1; next < length; ++next) {
    if ((static_cast<unsigned char>(text[at + next]) & 0xC0) != 0x80) return 0;
  }
  return length;
}

}  // namespace

std::string Cp932LineToUtf8(iconv_t converter, std::string_view cp932, int& replaced) {
  std::string result;
  if (converter == reinterpret_cast<iconv_t>(-1)) return result;
  // Resets the converter's shift state, so an earlier line leaves nothing behind.
  iconv(converter, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(cp932.data());
  std::size_t inLeft = cp932.size();
  char buffer[256];
  while (inLeft > 0) {
    char* out = buffer;
    std::size_t outLeft = sizeof buffer;
    const std::size_t converted = iconv(converter, &in, &inLeft, &out, &outLeft);
    result.append(buffer, static_cast<std::size_t>(out - buffer));
    // E2BIG only means the 256-byte buffer filled up, and the loop goes on with an empty one. Any
    // other failure skips the bad character.
    if (converted == static_cast<std::size_t>(-1) && errno != E2BIG) {
      // A lead byte with another byte after it is skipped as a pair, so 0x81 0x20 becomes a single
      // '?'.
      const std::size_t skip = IsCp932LeadByte(static_cast<unsigned char>(*in)) && inLeft >= 2 ? 2 : 1;
      in += skip;
      inLeft -= skip;
      result += '?';
      ++replaced;
      iconv(converter, nullptr, nullptr, nullptr, nullptr);
    }
  }
  return result;
}

std::string CleanUtf8Line(std::string_view utf8, int& replaced) {
  std::string result;
  result.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    const std::size_t length = Utf8SequenceLength(utf8, at);
    if (length == 0) {
      result += '?';
      ++replaced;
      ++at;
      continue;
    }
    result.append(utf8.substr(at, length));
    at += length;
  }
  return result;
}

std::uint32_t NextCodePoint(std::string_view utf8, std::size_t& at) {
  const std::size_t length = Utf8SequenceLength(utf8, at);
  // A byte that starts no character comes back as its own value and is passed alone, so callers'
  // loops always move forward.
  if (length == 0) return static_cast<unsigned char>(utf8[at++]);
  const auto lead = static_cast<unsigned char>(utf8[at]);
  // For E3 81 82 the mask 0x7F >> 3 leaves 0x03, which becomes 0xC1 and then 0x3042.
  std::uint32_t codePoint = length == 1 ? lead : lead & (0x7F >> length);
  for (std::size_t next = 1; next < length; ++next) {
    codePoint = (codePoint << 6) | (static_cast<unsigned char>(utf8[at + next]) & 0x3F);
  }
  at += length;
  return codePoint;
}

int FixedPitchWidth(std::string_view cp932, int size) {
  int halfWidths = 0;
  for (std::size_t at = 0; at < cp932.size();) {
    // A lead byte at the very end counts as one half-width.
    const bool twoBytes = IsCp932LeadByte(static_cast<unsigned char>(cp932[at])) && at + 1 < cp932.size();
    halfWidths += twoBytes ? 2 : 1;
    at += twoBytes ? 2 : 1;
  }
  // Rounds half up: three half-widths at size 15 give (45 + 1) / 2 = 23.
  return (halfWidths * size + 1) / 2;
}

// A line of the game's text as the font library takes it, and the room it was laid out for. The
// game hands over Shift-JIS (CP932) lines, and UTF-8 ones for a story told in a language that
// Shift-JIS cannot write.
#pragma once

#include <iconv.h>

#include <cstdint>
#include <string>
#include <string_view>

// The line in UTF-8, through a CP932-to-UTF-8 converter. A byte sequence that is no CP932
// character becomes '?' (a two-byte one as a whole); `replaced` counts them.
std::string Cp932LineToUtf8(iconv_t converter, std::string_view cp932, int& replaced);

// A UTF-8 line with every byte that starts no character, or a character cut off, turned into '?';
// `replaced` counts them.
std::string CleanUtf8Line(std::string_view utf8, int& replaced);

// The code point of well-formed UTF-8 text at `at`, moving `at` past it.
std::uint32_t NextCodePoint(std::string_view utf8, std::size_t& at);

// The room a CP932 line was laid out for: the game's faces are fixed-pitch, a one-byte
// (half-width) character half the size wide and a two-byte (full-width) one the whole size.
int FixedPitchWidth(std::string_view cp932, int size);

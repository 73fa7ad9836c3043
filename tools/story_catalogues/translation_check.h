// Whether a translated text can stand in a dialogue box as the game splits it.
#pragma once

#include <string>
#include <string_view>

// Why the text cannot stand in a box, or empty when it can: UTF-8 without control characters, in
// at most four parts separated by ';', each of at most 49 bytes.
std::string TranslationProblem(std::string_view text);

// True for UTF-8 text without control characters.
bool IsPlainUtf8(std::string_view text);

// A key as the options and controls pages show it: its name in capitals ("Z", "SPACE",
// "LEFT SHIFT"), in the game's Shift-JIS text.
#pragma once

#include <string>

// A name the text cannot show (a letter outside Shift-JIS) is given as its code point: "U+00E9".
std::string KeyNameOnScreen(int label);

// The game's texts are Shift-JIS (CP932) bytes; the frame trace and the tests read them as UTF-8.
#pragma once

#include <string>
#include <string_view>

#include "ui/dialogue_rows.h"

// The text in UTF-8. A byte that is not Shift-JIS becomes U+FFFD and the conversion goes on.
std::string ShiftJisToUtf8(std::string_view text);

// A row of a dialogue box in UTF-8, whichever encoding the box's text came in.
std::string DialogueRowInUtf8(const DialogueRows& rows, int row);

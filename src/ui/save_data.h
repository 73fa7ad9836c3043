// The save file's format: the pad buttons of the five configurable actions at fixed offsets of a
// small file that ships with the game's data. Every value is a signed 32-bit little-endian int;
// bytes outside the fields are never read or written.
#pragma once

#include <cstdio>
#include <string>

#include "input/input_state.h"

constexpr long kSaveMarkerOffset = 4;
// Field i (1..5) starts at 4 * i + 10, so the fields are not aligned to four bytes.
constexpr long SavedButtonOffset(int field) { return 4L * field + 10L; }
// A file the game wrote reaches the end of the last field.
constexpr long kSaveFileMinimumSize = 34;
constexpr int kSavedButtonCount = 5;

// The actions in the order the file keeps them; not the order the key configuration shows.
constexpr int kSavedButtonOrder[kSavedButtonCount] = {
    Button::Fire, Button::Lock, Button::Special, Button::Pause, Button::Switch,
};

// The pad buttons the key configuration can assign: the pad's first to sixteenth button. The
// numbers below are the pad's directions, the ones above buttons no pad here reports.
constexpr int kLowestPadButton = 5;
constexpr int kHighestPadButton = 20;

namespace SaveReadResult {
constexpr int Assigned = 0;      // the stored buttons were taken
constexpr int NoAssignment = 1;  // the marker is 0: nothing replaced
constexpr int Damaged = 2;       // too short or unreadable: nothing replaced
}  // namespace SaveReadResult

// Reads the marker and, when it is not 0, the five buttons into `input.padButton`, then closes
// the file (opened "rb"). Nothing is replaced unless all five could be read; a value that cannot
// be a pad button gives that action its default instead. `problem` (when given) receives a
// description of a damaged file or of the values not taken, else is left empty.
int ReadSaveData(std::FILE* file, std::string* problem = nullptr);

// Writes the marker 1 and the five buttons in place, then closes the file (opened "r+b"). A file
// shorter than the record is first completed with zero bytes, keeping every byte it had.
// 0 when everything reached the file; -1 when it is not a plain file (nothing is written then) or
// a write failed, with `problem` (when given) saying why.
int WriteSaveData(std::FILE* file, std::string* problem = nullptr);

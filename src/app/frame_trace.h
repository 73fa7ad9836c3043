// The frame trace: one JSON object per line, one line per frame, written when that frame's input
// is sampled. Tests and acceptance checks read it to follow the game frame by frame.
#pragma once

#include <string>

// Opens the trace file and hooks it to the input sampling. False, with `problem` saying why, when
// the file cannot be opened for writing.
bool OpenFrameTrace(const std::string& path, std::string& problem);
// False when a line could not be written whole (said on stderr when it happened).
bool CloseFrameTrace();

// The line for the current frame, without the newline.
std::string FormatTraceLine(int frame);

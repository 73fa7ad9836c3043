// The input record (--record): the session's physical input, written as an input script while it
// is played, so that it replays exactly with --input.
#pragma once

#include <string>

// Creates the file and writes its heading. False, with `problem` saying why, when it cannot be
// opened for writing.
bool OpenInputRecord(const std::string& path, std::string& problem);
bool InputRecordOpen();
// One script line, sent on at once: a crash keeps what was played up to it.
void WriteInputRecordLine(const std::string& line);
// False when a line could not be written whole (said on stderr when it happened).
bool CloseInputRecord();

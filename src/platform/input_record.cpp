/*
 * Keeps the one file the input record is written to. Callers ask InputRecordOpen before formatting
 * lines, and each line gets its newline here.
 */
#include "platform/input_record.h"

#include "platform/run_output_file.h"

namespace {

RunOutputFile recordFile;

}  // namespace

bool OpenInputRecord(const std::string& path, std::string& problem) {
  if (!recordFile.Open(path, "the input record", problem)) return false;
  // The heading starts with '#', so reading the record back as a script skips it.
  recordFile.Write("# fulgorama input record: frame, then the keys and pad buttons held from it on\n", true);
  return true;
}

bool InputRecordOpen() { return recordFile.IsOpen(); }

void WriteInputRecordLine(const std::string& line) { recordFile.Write(line + "\n", true); }

bool CloseInputRecord() { return recordFile.Close(); }

// A file the game writes line by line for the whole of a run: the frame trace and the input
// record. Every write is checked: the first failure (a full disk, /dev/full) is told in one line
// and nothing more is written to it, and Close then says the file is not whole, so that the run
// ends with status 2 as when the file cannot be opened.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class RunOutputFile {
 public:
  RunOutputFile() = default;
  ~RunOutputFile() { Close(); }
  RunOutputFile(const RunOutputFile&) = delete;
  RunOutputFile& operator=(const RunOutputFile&) = delete;

  // Creates or empties the file. `what` names it in the message of a later failure ("the
  // trace"). False with `problem` saying why when it cannot be opened for writing.
  bool Open(const std::string& path, const std::string& what, std::string& problem);
  bool IsOpen() const { return file_ != nullptr; }
  // Buffered; `flush` sends the bytes on at once, so that they outlast a crash.
  void Write(std::string_view text, bool flush = false);
  // True when the file was never opened, or every byte written reached it.
  bool Close();

 private:
  void Fail(int error);

  std::FILE* file_ = nullptr;
  std::string path_;
  std::string what_;
  bool failed_ = false;
};

/*
 * Wraps a stdio file so that the first failing write, flush or close marks it failed. That failure
 * prints one line naming `what_` and `path_`, and later writes then do nothing. Close returns
 * false when any write or the close itself failed.
 */
#include "platform/run_output_file.h"

#include <cerrno>
#include <cstring>

bool RunOutputFile::Open(const std::string& path, const std::string& what, std::string& problem) {
  Close();
  file_ = std::fopen(path.c_str(), "w");
  if (file_ == nullptr) {
    problem = std::strerror(errno);
    return false;
  }
  path_ = path;
  what_ = what;
  failed_ = false;
  return true;
}

void RunOutputFile::Write(std::string_view text, bool flush) {
  if (file_ == nullptr || failed_) return;
  // errno is cleared first, so a failure that sets no errno reaches Fail as 0 and is reported as
  // EIO.
  errno = 0;
  if (std::fwrite(text.data(), 1, text.size(), file_) != text.size() || (flush && std::fflush(file_) != 0)) {
    Fail(errno);
  }
}

bool RunOutputFile::Close() {
  // A file that was never opened, or is already closed, returns the result of the earlier run.
  if (file_ == nullptr) return !failed_;
  errno = 0;
  const bool flushed = failed_ || std::fflush(file_) == 0;
  if (!flushed) Fail(errno);
  // The flush's errno is kept in case fclose fails and leaves errno at 0.
  const int error = errno;
  if (std::fclose(file_) != 0 && !failed_) Fail(errno != 0 ? errno : error);
  file_ = nullptr;
  return !failed_;
}

void RunOutputFile::Fail(int error) {
  failed_ = true;
  std::fprintf(stderr, "fulgorama: cannot write %s %s: %s\n", what_.c_str(), path_.c_str(),
               std::strerror(error != 0 ? error : EIO));
}

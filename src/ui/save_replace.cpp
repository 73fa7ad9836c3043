#include "ui/save_replace.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/new_files.h"
#include "ui/save_data.h"

namespace {

std::string Failure(const char* what, int error) { return std::string(what) + ": " + std::strerror(error); }

// Fills the new file: the old bytes, then the fields through the save format's own writer.
// `descriptor` is closed in every case.
std::string FillNewFile(int descriptor, const std::vector<unsigned char>& bytes) {
  if (!WriteAllBytes(descriptor, bytes.data(), bytes.size())) {
    const int error = errno;
    close(descriptor);
    return Failure("could not be written", error);
  }
  std::FILE* file = fdopen(descriptor, "r+b");
  if (file == nullptr) {
    const int error = errno;
    close(descriptor);
    return Failure("could not be written", error);
  }
  std::string problem;
  if (WriteSaveData(file, &problem) != 0) return problem;
  return {};
}

}  // namespace

SaveReplacement ReplaceSaveFile(const std::string& path, const std::vector<unsigned char>& bytes,
                                const struct stat* old) {
  std::string temporary;
  const int descriptor = CreateTemporaryBeside(path, 0666, temporary);
  if (descriptor < 0) return {false, Failure("could not be written (no new file can be made beside it)", errno)};
  // The writer closes its stream; a second descriptor on the same file syncs it afterwards.
  const int kept = dup(descriptor);
  if (kept < 0) {
    const int error = errno;
    close(descriptor);
    unlink(temporary.c_str());
    return {false, Failure("could not be written", error)};
  }
  std::string problem = FillNewFile(descriptor, bytes);
  if (problem.empty() && old != nullptr) {
    // The owner can only be kept by root, for whom it matters (a player's file stays theirs).
    if (fchown(kept, old->st_uid, old->st_gid) != 0 && errno != EPERM) problem = Failure("could not be written", errno);
    if (problem.empty() && fchmod(kept, old->st_mode & 0777) != 0) problem = Failure("could not be written", errno);
  }
  if (problem.empty() && fsync(kept) != 0) problem = Failure("could not be written", errno);
  if (close(kept) != 0 && problem.empty()) problem = Failure("could not be written", errno);
  if (problem.empty() && std::rename(temporary.c_str(), path.c_str()) != 0) {
    problem = Failure("could not be replaced", errno);
  }
  if (!problem.empty()) {
    unlink(temporary.c_str());
    return {false, problem};
  }
  if (!SyncFolderOf(path)) {
    return {true, Failure("was saved, but its folder could not be synced (a power cut may undo it)", errno)};
  }
  return {true, ""};
}

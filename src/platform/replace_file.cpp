#include "platform/replace_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kNameAttempts = 100;

std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Missing folders are made 0700, as the XDG rules ask for the player's own folders.
bool MakeFolder(const std::string& folder) {
  for (size_t end = 1; end <= folder.size(); ++end) {
    if (end < folder.size() && folder[end] != '/') continue;
    if (mkdir(folder.substr(0, end).c_str(), 0700) != 0 && errno != EEXIST) return false;
  }
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return false;
  if (!S_ISDIR(status.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

// A new file of a name nobody else has: O_EXCL refuses any existing name, a link included.
int CreateUniqueFile(const std::string& path, std::string& temporary) {
  static unsigned int counter = 0;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    temporary = path + ".new-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
    const int descriptor = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  return -1;
}

bool WriteAll(int descriptor, const std::string& contents) {
  size_t written = 0;
  while (written < contents.size()) {
    const ssize_t count = write(descriptor, contents.data() + written, contents.size() - written);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return false;
    written += static_cast<size_t>(count);
  }
  return true;
}

// The rename itself reaches the disk only with its folder.
void SyncFolder(const std::string& folder) {
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return;
  fsync(descriptor);
  close(descriptor);
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& contents, std::string& problem) {
  const std::string folder = FolderOf(path);
  if (!MakeFolder(folder)) {
    problem = "its folder " + folder + " cannot be made: " + std::strerror(errno);
    return false;
  }
  std::string temporary;
  const int descriptor = CreateUniqueFile(path, temporary);
  if (descriptor < 0) {
    problem = std::string("no new file can be made beside it: ") + std::strerror(errno);
    return false;
  }
  bool done = WriteAll(descriptor, contents) && fsync(descriptor) == 0;
  int error = done ? 0 : errno;
  if (close(descriptor) != 0 && done) {
    done = false;
    error = errno;
  }
  if (done && std::rename(temporary.c_str(), path.c_str()) != 0) {
    done = false;
    error = errno;
  }
  if (!done) {
    unlink(temporary.c_str());
    problem = std::strerror(error);
    return false;
  }
  SyncFolder(folder);
  return true;
}

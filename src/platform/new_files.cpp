/*
 * Makes files with O_EXCL and O_NOFOLLOW, so nothing that already exists, a link included, is ever
 * opened. Temporary names add the process id and an attempt number, and CreateTemporaryBeside
 * steps through attempts while names are taken. WriteAllBytes loops over short writes, and
 * SyncFolderOf flushes the folder so that a later rename lasts.
 */
#include "platform/new_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// Far more than two instances of the game saving at once could ever take.
constexpr int kTemporaryAttempts = 100;

}  // namespace

int CreateNewFile(const std::string& path, mode_t mode) {
  return open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
}

std::string TemporaryNameBeside(const std::string& path, int attempt) {
  return path + "." + std::to_string(getpid()) + "-" + std::to_string(attempt) + ".new";
}

int CreateTemporaryBeside(const std::string& path, mode_t mode, std::string& temporary) {
  for (int attempt = 0; attempt < kTemporaryAttempts; ++attempt) {
    temporary = TemporaryNameBeside(path, attempt);
    const int descriptor = CreateNewFile(temporary, mode);
    // Success or any error but EEXIST ends the search at once. Only a taken name moves on:
    // "save.1234-0.new" taken gives "save.1234-1.new".
    if (descriptor >= 0 || errno != EEXIST) return descriptor;
  }
  // errno here is still the EEXIST of the last attempt.
  return -1;
}

bool WriteAllBytes(int descriptor, const void* bytes, std::size_t count) {
  const auto* next = static_cast<const unsigned char*>(bytes);
  while (count > 0) {
    const ssize_t written = write(descriptor, next, count);
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return false;
    // With count above zero, a zero-byte write would loop forever; EIO gives the caller an errno
    // to report.
    if (written == 0) {
      errno = EIO;
      return false;
    }
    next += written;
    count -= static_cast<std::size_t>(written);
  }
  return true;
}

bool SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  // "a/b" gives "a", "/b" gives "/", and a bare "b" gives ".".
  const std::string folder = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor < 0) return false;
  // Some file systems cannot sync a folder at all; their renames need nothing more.
  const bool synced = fsync(descriptor) == 0 || errno == EINVAL;
  // close may change errno, so the fsync error is kept for the caller.
  const int error = errno;
  close(descriptor);
  errno = error;
  return synced;
}

/*
 * Replaces a file's contents in one step. It makes the folder, writes the contents to a temporary
 * file beside the path, flushes that file to disk, closes it and renames it over the path. The
 * folder is then synced so that the rename is also on disk. When a step fails, `problem` gets that
 * step's errno text and the temporary file is unlinked.
 */
#include "platform/replace_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "platform/file_system.h"
#include "platform/new_files.h"

namespace {

// Examples: "a/b/c" gives "a/b", "/c" gives "/", and "c" gives ".". The temporary file must be
// made in this folder because rename works only within one file system.
std::string FolderOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool ReplaceFile(const std::string& path, const std::string& contents, std::string& problem) {
  const std::string folder = FolderOf(path);
  // Missing folders are made 0700, as the XDG rules ask for the player's own folders.
  if (!MakeFolders(folder, 0700)) {
    problem = "its folder " + folder + " cannot be made: " + std::strerror(errno);
    return false;
  }
  std::string temporary;
  const int descriptor = CreateTemporaryBeside(path, 0644, temporary);
  if (descriptor < 0) {
    problem = std::string("no new file can be made beside it: ") + std::strerror(errno);
    return false;
  }
  bool done = WriteAllBytes(descriptor, contents.data(), contents.size()) && fsync(descriptor) == 0;
  // errno is saved now because close and unlink may change it, so `problem` reports the first step
  // that failed.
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
  // Syncing the folder makes the rename itself last through a crash, not just the file's bytes.
  SyncFolderOf(path);
  return true;
}

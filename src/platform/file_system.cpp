#include "platform/file_system.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

using FileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Opens a plain file for reading and tells its size; a folder, a device or a pipe is refused.
FileHandle OpenPlainFile(const std::string& path, std::uint64_t& size) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return FileHandle(nullptr, std::fclose);
  if (!S_ISREG(status.st_mode)) {
    errno = EISDIR;
    return FileHandle(nullptr, std::fclose);
  }
  size = static_cast<std::uint64_t>(status.st_size);
  return FileHandle(std::fopen(path.c_str(), "rb"), std::fclose);
}

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
  std::uint64_t size = 0;
  const FileHandle file = OpenPlainFile(path, size);
  if (!file) return false;
  // Read straight into place (a music file is megabytes); a file that grew meanwhile is read on.
  std::vector<unsigned char> contents(static_cast<size_t>(size));
  contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
  unsigned char more[8192];
  size_t count = 0;
  while ((count = std::fread(more, 1, sizeof more, file.get())) > 0) contents.insert(contents.end(), more, more + count);
  if (std::ferror(file.get()) != 0) return false;
  bytes = std::move(contents);
  return true;
}

bool ReadFileStart(const std::string& path, std::size_t count, std::vector<unsigned char>& start,
                   std::uint64_t& fileSize) {
  std::uint64_t size = 0;
  const FileHandle file = OpenPlainFile(path, size);
  if (!file) return false;
  std::vector<unsigned char> contents(count);
  contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
  if (std::ferror(file.get()) != 0) return false;
  start = std::move(contents);
  fileSize = size;
  return true;
}

bool MakeFolders(const std::string& folder) {
  for (size_t end = 1; end <= folder.size(); ++end) {
    if (end < folder.size() && folder[end] != '/') continue;
    const std::string part = folder.substr(0, end);
    if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
  }
  struct stat status {};
  if (stat(folder.c_str(), &status) != 0) return false;
  if (!S_ISDIR(status.st_mode)) {
    errno = ENOTDIR;
    return false;
  }
  return true;
}

std::string UserDataFolder() {
  if (const char* dataHome = std::getenv("XDG_DATA_HOME"); IsAbsolute(dataHome)) {
    return std::string(dataHome) + "/fulgorama";
  }
  if (const char* home = std::getenv("HOME"); IsAbsolute(home)) return std::string(home) + "/.local/share/fulgorama";
  return {};
}

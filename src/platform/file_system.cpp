#include "platform/file_system.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

bool ReadWholeFile(const std::string& path, std::vector<unsigned char>& bytes) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return false;
  if (!S_ISREG(status.st_mode)) {
    errno = EISDIR;
    return false;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return false;
  // Read straight into place (a music file is megabytes); a file that grew meanwhile is read on.
  std::vector<unsigned char> contents(static_cast<size_t>(status.st_size));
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
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return false;
  if (!S_ISREG(status.st_mode)) {
    errno = EISDIR;
    return false;
  }
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!file) return false;
  std::vector<unsigned char> contents(count);
  contents.resize(std::fread(contents.data(), 1, contents.size(), file.get()));
  if (std::ferror(file.get()) != 0) return false;
  start = std::move(contents);
  fileSize = static_cast<std::uint64_t>(status.st_size);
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

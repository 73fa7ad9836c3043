#include "app/data_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace {

bool IsFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string ExecutableFolder() {
  char buffer[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  std::string path(buffer, static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string FindDataFolder() {
  if (const std::string beside = ExecutableFolder() + "/data"; IsFolder(beside)) return beside;
#ifdef FULGORAMA_INSTALL_DATA_DIR
  if (IsFolder(FULGORAMA_INSTALL_DATA_DIR)) return FULGORAMA_INSTALL_DATA_DIR;
#endif
  return {};
}

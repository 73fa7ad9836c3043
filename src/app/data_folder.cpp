/*
 * Finds the data folder from the running program's own path, read through /proc/self/exe. It tries
 * a "data" folder beside the program, then the install-relative path built in. An empty result
 * means neither exists as a directory.
 */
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
  // One byte is left spare; readlink writes no terminator, so the returned length bounds the
  // string.
  const ssize_t length = readlink("/proc/self/exe", buffer, sizeof buffer - 1);
  if (length <= 0) return {};
  std::string path(buffer, static_cast<size_t>(length));
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::string FindDataFolder() {
  const std::string programFolder = ExecutableFolder();
  if (programFolder.empty()) return {};
  // A build keeps its data beside the program; an install keeps it in share/fulgorama.
  if (const std::string beside = programFolder + "/data"; IsFolder(beside)) return beside;
  if (const std::string installed = programFolder + "/" FULGORAMA_DATA_FROM_BINARY; IsFolder(installed)) {
    return installed;
  }
  return {};
}

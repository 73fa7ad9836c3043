/*
 * Reads files into memory under a FileKind's size limit and makes folders. OpenFileToRead opens a
 * path, refuses anything but a plain file within the limit, and returns the descriptor with its
 * size; ReadWholeFile and ReadFileStart hold that descriptor in OpenFile so every return closes
 * it, and read through ReadFully. Failures return false with errno saying why and, when refusal is
 * given, a phrase that follows the file's name.
 */
#include "platform/file_system.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <new>

namespace {

bool IsAbsolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Called only for modes that are not plain files, so anything not a folder, pipe or socket is
// named a device.
const char* KindOfNonPlainFile(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISSOCK(mode)) return "a socket";
  return "a device";
}

void SetRefusal(std::string* refusal, const std::string& text) {
  if (refusal != nullptr) *refusal = text;
}

// read() until `count` bytes or the end of the file; -1 on an error.
ssize_t ReadFully(int descriptor, unsigned char* into, std::size_t count) {
  std::size_t done = 0;
  while (done < count) {
    const ssize_t got = read(descriptor, into + done, count - done);
    // A read interrupted by a signal is retried; got 0 is the end of the file, so fewer than count
    // bytes may come back.
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return -1;
    if (got == 0) break;
    done += static_cast<std::size_t>(got);
  }
  return static_cast<ssize_t>(done);
}

// Takes the descriptor and closes it whatever happens, keeping errno as the failure left it.
class OpenFile {
 public:
  explicit OpenFile(int descriptor) : descriptor_(descriptor) {}
  ~OpenFile() {
    if (descriptor_ < 0) return;
    const int error = errno;
    close(descriptor_);
    errno = error;
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int Get() const { return descriptor_; }

 private:
  int descriptor_;
};

std::string TooLarge(std::uint64_t size, const FileKind& kind) {
  return "is " + std::to_string(size) + " bytes, more than " + kind.name + " may have (" +
         std::to_string(kind.sizeLimit) + " bytes)";
}

}  // namespace

int OpenFileToRead(const std::string& path, const FileKind& kind, std::uint64_t& size, std::string* refusal) {
  SetRefusal(refusal, "");
  // O_NONBLOCK keeps opening a pipe from waiting for a writer; such a file is then refused by the
  // mode check below.
  const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) return -1;
  struct stat status {};
  int error = 0;
  if (fstat(descriptor, &status) != 0) {
    error = errno;
  } else if (!S_ISREG(status.st_mode)) {
    error = S_ISDIR(status.st_mode) ? EISDIR : ENODEV;
    SetRefusal(refusal, std::string("is not a plain file but ") + KindOfNonPlainFile(status.st_mode));
  } else if (static_cast<std::uint64_t>(status.st_size) > kind.sizeLimit) {
    error = EFBIG;
    SetRefusal(refusal, TooLarge(static_cast<std::uint64_t>(status.st_size), kind));
  }
  // After an fstat failure the refusal stays empty; errno is set again after close so the caller
  // sees the first error.
  if (error != 0) {
    close(descriptor);
    errno = error;
    return -1;
  }
  size = static_cast<std::uint64_t>(status.st_size);
  return descriptor;
}

bool ReadWholeFile(const std::string& path, const FileKind& kind, std::vector<unsigned char>& bytes,
                   std::string* refusal) {
  std::uint64_t size = 0;
  const OpenFile file(OpenFileToRead(path, kind, size, refusal));
  if (file.Get() < 0) return false;
  std::vector<unsigned char> contents;
  try {
    // Read straight into place (a music file is megabytes); one byte more tells whether it grew.
    contents.resize(static_cast<std::size_t>(size) + 1);
    std::size_t done = 0;
    while (true) {
      const ssize_t got = ReadFully(file.Get(), contents.data() + done, contents.size() - done);
      if (got < 0) return false;
      done += static_cast<std::size_t>(got);
      // A 10-byte file gets an 11-byte buffer; 10 bytes come back, 10 < 11 ends the loop and the
      // buffer shrinks to 10. A file that grew since fstat fills the buffer, which then doubles up
      // to the limit plus one, so reading stops one byte past the limit and fails.
      if (done < contents.size()) break;
      if (done > kind.sizeLimit) {
        errno = EFBIG;
        SetRefusal(refusal, TooLarge(done, kind));
        return false;
      }
      contents.resize(std::min<std::uint64_t>(contents.size() * 2, kind.sizeLimit + 1));
    }
    contents.resize(done);
  } catch (const std::bad_alloc&) {
    errno = ENOMEM;
    SetRefusal(refusal, "cannot be held in memory (" + std::to_string(size) + " bytes)");
    return false;
  }
  bytes = std::move(contents);
  return true;
}

bool ReadFileStart(const std::string& path, const FileKind& kind, std::size_t count, std::vector<unsigned char>& start,
                   std::uint64_t& fileSize, std::string* refusal) {
  std::uint64_t size = 0;
  const OpenFile file(OpenFileToRead(path, kind, size, refusal));
  if (file.Get() < 0) return false;
  // start gets at most count bytes, fewer when the file is shorter; fileSize is what fstat
  // reported.
  std::vector<unsigned char> contents(count);
  const ssize_t got = ReadFully(file.Get(), contents.data(), contents.size());
  if (got < 0) return false;
  contents.resize(static_cast<std::size_t>(got));
  start = std::move(contents);
  fileSize = size;
  return true;
}

bool MakeFolders(const std::string& folder, unsigned int mode) {
  // Makes each prefix that ends before a slash, then the whole path: "/a/b" tries "/a" then
  // "/a/b", and starting at 1 skips the empty prefix of a leading slash. A part that already
  // exists is passed over; the stat below checks that the whole path is a folder.
  for (size_t end = 1; end <= folder.size(); ++end) {
    if (end < folder.size() && folder[end] != '/') continue;
    const std::string part = folder.substr(0, end);
    if (mkdir(part.c_str(), static_cast<mode_t>(mode)) != 0 && errno != EEXIST) return false;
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

// Preloaded into the game by a test (LD_PRELOAD) to kill it in the middle of saving, at a point
// the test chooses: the K-th step that changes a file whose name holds "save_data.dat" (K from
// FULGORAMA_KILL_AT_SAVE_STEP). The steps are the calls that put bytes into such a file or move
// it: write (of which only the first half is let through before the kill), fseek on a stream (a
// stream writes what it holds when it moves, so the kill follows the real call), fsync and
// rename (killed before they act). Any other call passes through untouched.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

constexpr const char* kWatchedName = "save_data.dat";

int stepsLeft = -1;  // -1: not read yet; 0: no kill (left) to make

bool Armed() {
  if (stepsLeft < 0) {
    const char* setting = getenv("FULGORAMA_KILL_AT_SAVE_STEP");
    stepsLeft = setting != nullptr ? atoi(setting) : 0;
  }
  return stepsLeft > 0;
}

// Counts one step; true at the one to kill at.
bool KillsAtThisStep() { return --stepsLeft == 0; }

bool IsWatchedPath(const char* path) { return path != nullptr && strstr(path, kWatchedName) != nullptr; }

bool IsWatchedDescriptor(int descriptor) {
  char link[64];
  char path[4096];
  snprintf(link, sizeof link, "/proc/self/fd/%d", descriptor);
  const ssize_t length = readlink(link, path, sizeof path - 1);
  if (length <= 0) return false;
  path[length] = '\0';
  return IsWatchedPath(path);
}

[[noreturn]] void Die() {
  kill(getpid(), SIGKILL);
  _exit(99);  // never reached
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

}  // namespace

extern "C" ssize_t write(int descriptor, const void* bytes, size_t count) {
  static const auto real = Next<ssize_t (*)(int, const void*, size_t)>("write");
  if (count > 0 && Armed() && IsWatchedDescriptor(descriptor) && KillsAtThisStep()) {
    real(descriptor, bytes, count / 2);
    Die();
  }
  return real(descriptor, bytes, count);
}

extern "C" int fseek(FILE* stream, long offset, int whence) {
  static const auto real = Next<int (*)(FILE*, long, int)>("fseek");
  const int result = real(stream, offset, whence);
  if (Armed() && IsWatchedDescriptor(fileno(stream)) && KillsAtThisStep()) Die();
  return result;
}

extern "C" int fsync(int descriptor) {
  static const auto real = Next<int (*)(int)>("fsync");
  if (Armed() && IsWatchedDescriptor(descriptor) && KillsAtThisStep()) Die();
  return real(descriptor);
}

extern "C" int rename(const char* from, const char* to) {
  static const auto real = Next<int (*)(const char*, const char*)>("rename");
  if (Armed() && (IsWatchedPath(from) || IsWatchedPath(to)) && KillsAtThisStep()) Die();
  return real(from, to);
}

// The game in its normal window on a real X server of its own (Xvfb), driven by key events sent with
// xdotool and looked at through pictures of the window taken with ImageMagick's import.
//
// Nothing here waits for a fixed time: every wait polls the thing itself (a display number, a
// window, the game's input record or trace, a picture, the process) until it is there or a
// generous limit has passed.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "support/run_game.h"

namespace real_window {

// Long enough for a machine whose two cores are both busy with other work.
constexpr std::chrono::seconds kPatience{90};

class Deadline {
 public:
  explicit Deadline(std::chrono::steady_clock::duration limit) : end_(std::chrono::steady_clock::now() + limit) {}
  bool Passed() const { return std::chrono::steady_clock::now() >= end_; }

 private:
  std::chrono::steady_clock::time_point end_;
};

// The pause between two looks at something that is not there yet; polling, not a wait for it.
inline void PollPause() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

// Runs a shell command; its standard output (and error) go to `output`.
inline int RunCommand(const std::string& command, std::string* output = nullptr) {
  std::FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return -1;
  std::string text;
  char buffer[512];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) text.append(buffer, count);
  const int status = pclose(pipe);
  if (output != nullptr) *output = text;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline bool IsExecutable(const std::string& path) { return access(path.c_str(), X_OK) == 0; }

// The program of that name on PATH, or empty.
inline std::string FindProgram(const std::string& name) {
  std::string output;
  if (RunCommand("command -v " + ShellQuote(name), &output) != 0) return {};
  while (!output.empty() && (output.back() == '\n' || output.back() == '\r')) output.pop_back();
  return output;
}

// ImageMagick's import by its own path: another package may put a different program of that name
// first on PATH.
inline std::string FindImport() {
  for (const char* path : {"/usr/bin/import-im6.q16", "/usr/bin/import-im7.q16", "/usr/bin/import"}) {
    if (IsExecutable(path)) return path;
  }
  return {};
}

// A child process with its own environment, working folder and, when `userId` is not negative,
// user; stdout and stderr go to `logPath`. Returns the process id, or -1.
struct ChildOptions {
  std::vector<std::string> arguments;  // the program first
  std::vector<std::pair<std::string, std::string>> environment;
  std::vector<std::string> unsetEnvironment;
  std::string workingFolder;
  std::string logPath = "/dev/null";
  int userId = -1;
  int groupId = -1;
  int keepOpen = -1;  // a descriptor the child inherits
};

inline pid_t StartChild(const ChildOptions& options) {
  std::vector<char*> argv;
  for (const std::string& argument : options.arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t pid = fork();
  if (pid != 0) return pid;
  // The child: only async-signal-safe work would be strictly correct here, but the test process
  // runs a single thread, so the environment calls are safe.
  setpgid(0, 0);
  for (const std::string& name : options.unsetEnvironment) unsetenv(name.c_str());
  for (const auto& [name, value] : options.environment) setenv(name.c_str(), value.c_str(), 1);
  const int log = open(options.logPath.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  if (log >= 0) {
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
  }
  const int nothing = open("/dev/null", O_RDONLY);
  if (nothing >= 0) dup2(nothing, STDIN_FILENO);
  for (int descriptor = 3; descriptor < 256; ++descriptor) {
    if (descriptor != options.keepOpen) close(descriptor);
  }
  if (options.userId >= 0) {
    if (setgroups(0, nullptr) != 0 || setgid(options.groupId) != 0 || setuid(options.userId) != 0) _exit(126);
  }
  if (!options.workingFolder.empty() && chdir(options.workingFolder.c_str()) != 0) _exit(126);
  execvp(argv[0], argv.data());
  _exit(127);
}

// Stops a child and everything it started, and collects it.
inline void StopChild(pid_t pid) {
  if (pid <= 0) return;
  kill(-pid, SIGKILL);
  kill(pid, SIGKILL);
  int status = 0;
  waitpid(pid, &status, 0);
}

// The exit status of a child once it has ended, -1 if it ended by a signal, -2 if it still runs
// when the limit has passed.
inline int WaitForExit(pid_t pid, std::chrono::steady_clock::duration limit) {
  const Deadline deadline(limit);
  while (true) {
    int status = 0;
    const pid_t done = waitpid(pid, &status, WNOHANG);
    if (done == pid) return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (done < 0 || deadline.Passed()) return -2;
    PollPause();
  }
}

// An X server of its own. It picks a free display number itself and tells it (-displayfd), so two
// runs at the same time never meet.
class XServer {
 public:
  XServer() = default;
  XServer(const XServer&) = delete;
  XServer& operator=(const XServer&) = delete;
  ~XServer() { StopChild(pid_); }

  // Starts Xvfb with a screen of `screen` (width x height x depth); on failure `problem` says why.
  bool Start(const std::string& folder, std::string& problem, const std::string& screen = "800x600x24") {
    const std::string program = FindProgram("Xvfb");
    if (program.empty()) {
      problem = "Xvfb is not installed";
      return false;
    }
    int channel[2];
    if (pipe(channel) != 0) {
      problem = "no pipe for Xvfb";
      return false;
    }
    ChildOptions options;
    // Keys held while the test waits must not repeat.
    options.arguments = {program,     "-displayfd", std::to_string(channel[1]),
                         "-screen",   "0",          screen,
                         "-nolisten", "tcp",        "-noreset",
                         "-ardelay",  "60000",      "-arinterval",
                         "60000"};
    options.logPath = folder + "/xvfb.log";
    options.keepOpen = channel[1];
    pid_ = StartChild(options);
    close(channel[1]);
    std::string number;
    const Deadline deadline(kPatience);
    while (!deadline.Passed() && number.find('\n') == std::string::npos) {
      pollfd wait{channel[0], POLLIN, 0};
      if (poll(&wait, 1, 100) <= 0) continue;
      char buffer[32];
      const ssize_t count = read(channel[0], buffer, sizeof buffer);
      if (count <= 0) break;
      number.append(buffer, static_cast<size_t>(count));
    }
    close(channel[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == ' ')) number.pop_back();
    if (number.empty() || number.find_first_not_of("0123456789") != std::string::npos) {
      const std::string log = ReadTextFile(folder + "/xvfb.log");
      problem = "Xvfb did not start" + (log.empty() ? std::string(" (it named no display)") : ": " + log);
      StopChild(pid_);
      pid_ = -1;
      return false;
    }
    display_ = ":" + number;
    return true;
  }

  const std::string& Display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

// A picture of a window, 8-bit RGB.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  struct Colour {
    int red;
    int green;
    int blue;
    int Brightest() const { return std::max({red, green, blue}); }
  };

  Colour At(int x, int y) const {
    const size_t at = (static_cast<size_t>(y) * width + x) * 3;
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
  }

  // How many pixels of the box (x, y, w, h) satisfy `test`.
  int Count(int x, int y, int w, int h, const std::function<bool(Colour)>& test) const {
    int count = 0;
    for (int row = y; row < y + h; ++row) {
      for (int column = x; column < x + w; ++column) count += test(At(column, row)) ? 1 : 0;
    }
    return count;
  }
};

// Reads a binary PPM (P6, 8 bits); false when it is not one.
inline bool ReadPpm(const std::string& bytes, Picture& picture) {
  size_t at = 0;
  auto word = [&]() {
    std::string text;
    while (at < bytes.size()) {
      if (bytes[at] == '#') {
        while (at < bytes.size() && bytes[at] != '\n') ++at;
      } else if (std::isspace(static_cast<unsigned char>(bytes[at])) != 0) {
        if (!text.empty()) break;
        ++at;
      } else {
        text += bytes[at++];
      }
    }
    return text;
  };
  if (word() != "P6") return false;
  const int width = std::atoi(word().c_str());
  const int height = std::atoi(word().c_str());
  const int maximum = std::atoi(word().c_str());
  ++at;  // the one space after the header
  if (width <= 0 || height <= 0 || maximum != 255) return false;
  const size_t size = static_cast<size_t>(width) * height * 3;
  if (bytes.size() < at + size) return false;
  picture.width = width;
  picture.height = height;
  picture.pixels.assign(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                        bytes.begin() + static_cast<std::ptrdiff_t>(at + size));
  return true;
}

// What one of the game's text files (the trace, the input record) ends with: its last whole line.
inline std::string LastLine(const std::string& path) {
  std::ifstream file(path, std::ios::binary | std::ios::ate);
  if (!file) return {};
  const std::streamoff size = file.tellg();
  const std::streamoff start = size > 16384 ? size - 16384 : 0;
  file.seekg(start);
  std::string tail(static_cast<size_t>(size - start), '\0');
  file.read(tail.data(), static_cast<std::streamsize>(tail.size()));
  // A line still being written has no newline yet.
  const size_t end = tail.rfind('\n');
  if (end == std::string::npos) return {};
  tail.resize(end);
  const size_t begin = tail.rfind('\n');
  return begin == std::string::npos ? tail : tail.substr(begin + 1);
}

// The game running in its window on `display`, with its input record and frame trace.
class WindowedGame {
 public:
  WindowedGame(std::string display, std::string folder) : display_(std::move(display)), folder_(std::move(folder)) {
    record_ = folder_ + "/record.txt";
    trace_ = folder_ + "/trace.jsonl";
    log_ = folder_ + "/game.log";
  }
  WindowedGame(const WindowedGame&) = delete;
  WindowedGame& operator=(const WindowedGame&) = delete;
  ~WindowedGame() {
    if (!exited_) StopChild(pid_);
  }

  // Starts `program` with `arguments` (the record and the trace are added) and waits for its window.
  bool Start(const std::string& program, const std::vector<std::string>& arguments, ChildOptions options,
             std::string& problem) {
    options.arguments = {program, "--record", record_, "--trace", trace_};
    options.arguments.insert(options.arguments.end(), arguments.begin(), arguments.end());
    options.environment.emplace_back("DISPLAY", display_);
    options.unsetEnvironment.push_back("SDL_VIDEODRIVER");  // the real window, whatever the caller chose
    options.environment.emplace_back("SDL_AUDIODRIVER", "dummy");
    // Mesa keeps allocations until exit; in a sanitizer build the leak check belongs to the headless
    // tests, whose suppressions file is named relative to the build folder.
    options.environment.emplace_back("ASAN_OPTIONS", "detect_leaks=0");
    options.unsetEnvironment.push_back("LSAN_OPTIONS");
    options.logPath = log_;
    pid_ = StartChild(options);
    const Deadline deadline(kPatience);
    while (window_.empty()) {
      if (deadline.Passed() || !Running()) {
        problem = "no window appeared; the game said:\n" + ReadTextFile(log_);
        return false;
      }
      std::string output;
      RunCommand(Tool("xdotool search --onlyvisible --pid " + std::to_string(pid_) + " --name 'Fulgorama Ver1.0'"),
                 &output);
      std::istringstream ids(output);
      ids >> window_;
      if (window_.find_first_not_of("0123456789") != std::string::npos) window_.clear();
      if (window_.empty()) PollPause();
    }
    // Keyboard events go to the focused window; the game pauses while it is in the background.
    RunCommand(Tool("xdotool windowfocus --sync " + window_));
    return true;
  }

  // A command run against this game's display.
  std::string Tool(const std::string& command) const { return "DISPLAY=" + display_ + " " + command; }

  // A picture of the window as the player sees it now; false when none could be taken.
  bool TakePicture(Picture& picture) const {
    const std::string path = folder_ + "/window.ppm";
    std::string output;
    if (RunCommand(Tool(ShellQuote(FindImport()) + " -window " + window_ + " -depth 8 ppm:" + ShellQuote(path)),
                   &output) != 0) {
      return false;
    }
    return ReadPpm(ReadTextFile(path), picture);
  }

  // Waits until a picture of the window passes `looksRight`; the last picture taken stays in the
  // test folder as <name>.ppm, to be looked at when it did not.
  bool WaitForPicture(const std::string& name, const std::function<bool(const Picture&)>& looksRight,
                      Picture* seen = nullptr) const {
    const Deadline deadline(kPatience);
    Picture picture;
    bool passed = false;
    while (!passed && !deadline.Passed() && Running()) {
      passed = TakePicture(picture) && looksRight(picture);
      if (!passed) PollPause();
    }
    std::rename((folder_ + "/window.ppm").c_str(), (folder_ + "/" + name + ".ppm").c_str());
    if (seen != nullptr) *seen = picture;
    return passed;
  }

  // Waits until the game's last traced frame passes `test` (given the frame's JSON line).
  bool WaitForTrace(const std::function<bool(const std::string&)>& test) const {
    const Deadline deadline(kPatience);
    while (!deadline.Passed() && Running()) {
      const std::string line = LastLine(trace_);
      if (!line.empty() && test(line)) return true;
      PollPause();
    }
    return false;
  }
  std::string LastTraceLine() const { return LastLine(trace_); }

  // Presses a key (an X key name) and waits until the game has read it as held; `recordWord` is
  // the game's own word for it in the input record.
  bool KeyDown(const std::string& key, const std::string& recordWord) const {
    RunCommand(Tool("xdotool keydown " + key));
    return WaitForRecord(recordWord, true);
  }
  // Lets go of a key and waits until the game has read it as released.
  bool KeyUp(const std::string& key, const std::string& recordWord) const {
    RunCommand(Tool("xdotool keyup " + key));
    return WaitForRecord(recordWord, false);
  }

  bool Running() const {
    if (pid_ > 0 && !exited_) {
      const int status = WaitForExit(pid_, std::chrono::seconds(0));
      if (status != -2) {
        exited_ = true;
        exitStatus_ = status;
      }
    }
    return pid_ > 0 && !exited_;
  }
  // The game's exit status once it has ended (-1 after a signal), -2 if it still runs at the limit.
  int WaitForEnd() {
    const Deadline deadline(kPatience);
    while (Running() && !deadline.Passed()) PollPause();
    return exited_ ? exitStatus_ : -2;
  }
  std::string Log() const { return ReadTextFile(log_); }
  const std::string& Window() const { return window_; }
  // Where the pictures, the record, the trace and the game's output are kept.
  const std::string& Folder() const { return folder_; }

 private:
  bool WaitForRecord(const std::string& word, bool held) const {
    const Deadline deadline(kPatience);
    while (!deadline.Passed()) {
      std::istringstream words(LastLine(record_));
      std::string token;
      words >> token;  // the frame
      bool found = false;
      while (words >> token) found = found || token == word;
      if (found == held) return true;
      if (!Running()) return false;
      PollPause();
    }
    return false;
  }

  std::string display_;
  std::string folder_;
  std::string record_;
  std::string trace_;
  std::string log_;
  std::string window_;
  pid_t pid_ = -1;
  mutable bool exited_ = false;
  mutable int exitStatus_ = -2;
};

}  // namespace real_window

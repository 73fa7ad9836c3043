// Runs the real fulgorama executable for integration tests and collects what it wrote.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/temp_folder.h"

struct GameRun {
  int exitStatus = -1;
  std::string errorOutput;
};

inline std::string ShellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char letter : text) {
    if (letter == '\'') {
      quoted += "'\\''";
    } else {
      quoted += letter;
    }
  }
  return quoted + "'";
}

// Runs a shell command; what it writes to stdout lands in `errorOutput` (redirect into it).
inline GameRun RunShellCommand(const std::string& command) {
  GameRun result;
  std::FILE* pipe = popen(command.c_str(), "r");
  if (pipe == nullptr) return result;
  char buffer[512];
  size_t count = 0;
  while ((count = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.errorOutput.append(buffer, count);
  const int status = pclose(pipe);
  result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

// Runs the game with the arguments; stderr is captured, stdout discarded.
inline GameRun RunFulgoramaExecutable(const std::vector<std::string>& arguments) {
  std::string command = ShellQuote(FULGORAMA_EXECUTABLE);
  for (const std::string& argument : arguments) command += " " + ShellQuote(argument);
  return RunShellCommand(command + " 2>&1 >/dev/null");
}

inline std::string ReadTextFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream contents;
  contents << file.rdbuf();
  return contents.str();
}

inline std::vector<std::string> ReadLines(const std::string& path) {
  std::vector<std::string> lines;
  std::ifstream file(path);
  for (std::string line; std::getline(file, line);) lines.push_back(line);
  return lines;
}

inline void WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary);
  file << text;
}

// A fresh folder for one test's files, inside the process's own temporary folder (removed when
// the test program ends).
inline std::string MakeTestFolder(const std::string& name) {
  std::string folder = ProcessTemporaryFolder() / (name + "_XXXXXX");
  if (mkdtemp(folder.data()) == nullptr) ADD_FAILURE() << "cannot make a folder from " << folder;
  return folder;
}

// A data folder of its own: the build's pictures, sounds and maps linked in, the save file copied
// so that writing it leaves the build's one alone.
inline std::string MakeTestDataFolder(const std::string& name) {
  const std::string folder = MakeTestFolder(name);
  const std::string data = std::string(FULGORAMA_DATA_DIR);
  std::string command = "mkdir -p " + ShellQuote(folder + "/data");
  for (const char* part : {"Data01", "Data02", "Data03", "Map"}) {
    command += " && ln -s " + ShellQuote(data + "/" + part) + " " + ShellQuote(folder + "/data/" + part);
  }
  // The save file as the game ships it: 34 bytes holding no assignment.
  command += " && head -c 34 /dev/zero > " + ShellQuote(folder + "/data/save_data.dat");
  EXPECT_EQ(std::system(command.c_str()), 0);
  // Whatever a player's own folder holds stays out of the test.
  setenv("XDG_DATA_HOME", (folder + "/home").c_str(), 1);
  return folder;
}

// Save files in a fresh folder: bytes in, bytes out, and a way to make a file unwritable even for
// root (whose writes no file mode stops).
#pragma once

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "input/input_state.h"
#include "support/temp_folder.h"

using Bytes = std::vector<std::uint8_t>;

inline void PutInt(Bytes& bytes, size_t offset, std::int32_t value) {
  if (bytes.size() < offset + 4) bytes.resize(offset + 4, 0);
  const auto word = static_cast<std::uint32_t>(value);
  for (int index = 0; index < 4; ++index) bytes[offset + index] = static_cast<std::uint8_t>(word >> (8 * index));
}

inline std::int32_t GetInt(const Bytes& bytes, size_t offset) {
  std::uint32_t word = 0;
  for (int index = 0; index < 4; ++index) word |= static_cast<std::uint32_t>(bytes.at(offset + index)) << (8 * index);
  return static_cast<std::int32_t>(word);
}

// 34 bytes with every byte outside the fields set to a pattern, so overwrites show.
inline Bytes SaveBytes(std::int32_t marker, std::int32_t fire, std::int32_t lock, std::int32_t special,
                       std::int32_t pause, std::int32_t switchButton) {
  Bytes bytes(34);
  for (size_t index = 0; index < bytes.size(); ++index) bytes[index] = static_cast<std::uint8_t>(0xA0 + index);
  PutInt(bytes, 4, marker);
  PutInt(bytes, 14, fire);
  PutInt(bytes, 18, lock);
  PutInt(bytes, 22, special);
  PutInt(bytes, 26, pause);
  PutInt(bytes, 30, switchButton);
  return bytes;
}

inline void WriteBytes(const std::string& path, const Bytes& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The first `count` bytes only: a sparse test file may be far too big to read whole.
inline Bytes ReadFirstBytes(const std::string& path, size_t count) {
  std::ifstream file(path, std::ios::binary);
  Bytes bytes(count);
  file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(count));
  bytes.resize(static_cast<size_t>(file.gcount()));
  return bytes;
}

inline Bytes ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

class SaveFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = temporary_.Path();
    // Others must reach into the folder when a test drops root's rights.
    std::filesystem::permissions(folder_, std::filesystem::perms::all);
    ResetInput();
  }
  void TearDown() override {}

  std::string PathOf(const std::string& name) const { return (folder_ / name).string(); }

  void SetPadButtons(int fire, int lock, int special, int switchButton, int pause) {
    input.padButton[Button::Fire] = fire;
    input.padButton[Button::Lock] = lock;
    input.padButton[Button::Special] = special;
    input.padButton[Button::Switch] = switchButton;
    input.padButton[Button::Pause] = pause;
  }

  // Runs `action` with file modes in force: root ignores them, so it takes on an ordinary user's
  // identity meanwhile.
  template <typename Action>
  void AsOrdinaryUser(Action action) {
    const bool root = geteuid() == 0;
    constexpr uid_t kNobody = 65534;
    if (root) {
      ASSERT_EQ(seteuid(kNobody), 0);
    }
    action();
    if (root) {
      ASSERT_EQ(seteuid(0), 0);
    }
  }

  // Runs `action` while the file can be read but not written.
  template <typename Action>
  void WithoutWriteAccess(const std::string& path, Action action) {
    std::filesystem::permissions(path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read |
                                           std::filesystem::perms::others_read);
    AsOrdinaryUser(action);
  }

  TemporaryFolder temporary_{"save_file"};
  std::filesystem::path folder_;
};

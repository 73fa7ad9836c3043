// Sound files made on the spot for tests: 16-bit stereo PCM WAV at 44.1 kHz.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

// Writes `frames` frames of one constant level.
inline void WriteConstantWav(const std::filesystem::path& path, int frames, std::int16_t level) {
  constexpr std::uint32_t kRate = 44100;
  const std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2, level);
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(std::int16_t));
  std::ofstream out(path, std::ios::binary);
  auto put32 = [&](std::uint32_t value) { out.write(reinterpret_cast<const char*>(&value), 4); };
  auto put16 = [&](std::uint16_t value) { out.write(reinterpret_cast<const char*>(&value), 2); };
  out.write("RIFF", 4);
  put32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(16);
  put16(1);  // PCM
  put16(2);  // stereo
  put32(kRate);
  put32(kRate * 4);
  put16(4);
  put16(16);
  out.write("data", 4);
  put32(dataBytes);
  out.write(reinterpret_cast<const char*>(samples.data()), dataBytes);
}

/*
 * Converts a buffer of doubles to 16-bit PCM and writes it through libsndfile as a mono WAV at
 * kSampleRate.
 */
#include "sound_file.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

bool WriteSoundFile(const std::string& path, const SampleBuffer& samples) {
  // Zeroed so that every field not set below starts at 0 for sf_open in write mode.
  SF_INFO info{};
  info.samplerate = kSampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (file == nullptr) {
    std::fprintf(stderr, "datagen_sounds: cannot write %s: %s\n", path.c_str(), sf_strerror(nullptr));
    return false;
  }
  std::vector<short> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i) {
    // Clamping before the cast stops overshoots from wrapping around. 1.0 maps to 32767 and -1.0
    // to -32767.
    const double clamped = std::clamp(samples[i], -1.0, 1.0);
    pcm[i] = static_cast<short>(std::lround(clamped * 32767.0));
  }
  const sf_count_t written = sf_write_short(file, pcm.data(), static_cast<sf_count_t>(pcm.size()));
  // The file is closed even after a short write, so the handle is always released. A failed close
  // also counts as an error.
  const int closeError = sf_close(file);
  if (written != static_cast<sf_count_t>(pcm.size()) || closeError != 0) {
    std::fprintf(stderr, "datagen_sounds: writing %s failed\n", path.c_str());
    return false;
  }
  return true;
}

#include "drums.h"

#include <algorithm>
#include <cmath>

namespace {

struct DrumSound {
  char letter;
  double length;      // seconds
  double toneFrom;    // Hz at the start of the falling tone; 0 = no tone
  double toneTo;      // Hz it falls to
  double toneFall;    // seconds the fall takes
  double toneDecay;   // time constant of the tone's level
  double toneLevel;
  double noiseDecay;  // time constant of the noise's level
  double noiseLevel;
  double brightness;  // 0 keeps the noise full, 1 keeps only its hiss
};

// Letter, length, tone from/to/fall/decay/level, noise decay/level, brightness.
constexpr DrumSound kDrumKit[] = {
    {'K', 0.22, 150.0, 45.0, 0.06, 0.09, 1.0, 0.004, 0.35, 0.0},
    {'S', 0.18, 220.0, 160.0, 0.03, 0.035, 0.45, 0.06, 0.75, 0.3},
    {'H', 0.05, 0.0, 0.0, 1.0, 1.0, 0.0, 0.012, 0.45, 1.0},
    {'O', 0.25, 0.0, 0.0, 1.0, 1.0, 0.0, 0.08, 0.4, 1.0},
    {'C', 1.0, 0.0, 0.0, 1.0, 1.0, 0.0, 0.35, 0.45, 0.8},
    {'T', 0.3, 190.0, 95.0, 0.15, 0.12, 0.9, 0.01, 0.2, 0.0},
};

const DrumSound* FindDrum(char letter) {
  for (const DrumSound& drum : kDrumKit)
    if (drum.letter == letter) return &drum;
  return nullptr;
}

}  // namespace

bool IsDrumLetter(char letter) { return FindDrum(letter) != nullptr; }

void AddDrumHit(char letter, SampleBuffer& out, int start, int limit, double level, NoiseSource& noise) {
  const DrumSound* drum = FindDrum(letter);
  if (drum == nullptr || start >= limit) return;
  const int naturalLength = static_cast<int>(drum->length * kSampleRate);
  const int length = std::min(naturalLength, limit - start);
  const Envelope edges{0.001, 1.0, 1.0, length < naturalLength ? 0.006 : 0.003};
  const double lengthSeconds = static_cast<double>(length) / kSampleRate;
  double phase = 0.0;
  double previousNoise = 0.0;
  for (int i = 0; i < length; ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    double value = 0.0;
    if (drum->toneLevel > 0.0) {
      const double progress = std::min(time / drum->toneFall, 1.0);
      phase += drum->toneFrom * std::pow(drum->toneTo / drum->toneFrom, progress) / kSampleRate;
      value += drum->toneLevel * std::sin(2.0 * kPi * phase) * std::exp(-time / drum->toneDecay);
    }
    const double white = noise.Next();
    const double hiss = 0.5 * (white - previousNoise);
    previousNoise = white;
    const double colouredNoise = drum->brightness * hiss + (1.0 - drum->brightness) * white;
    value += drum->noiseLevel * colouredNoise * std::exp(-time / drum->noiseDecay);
    out[start + i] += level * value * EnvelopeLevel(edges, time, lengthSeconds);
  }
}

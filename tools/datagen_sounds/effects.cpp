#include "effects.h"

#include <algorithm>
#include <cmath>

#include "noise_source.h"

namespace {

constexpr double kEffectPeak = 0.9;
constexpr double kEdgeFade = 0.0015;  // seconds

int SampleCount(double seconds) { return static_cast<int>(seconds * kSampleRate); }

// Exponential glide from `from` to `to` over `length` seconds, held at `to` afterwards.
double Glide(double from, double to, double time, double length) {
  const double progress = std::min(time / length, 1.0);
  return from * std::pow(to / from, progress);
}

// Noise that holds each random value for 1/rate seconds: the lower the rate, the darker and
// grittier the sound, like the noise channel of old sound chips.
class SteppedNoise {
 public:
  explicit SteppedNoise(unsigned seed) : noise_(seed) {}
  double Next(double rate) {
    position_ += rate / kSampleRate;
    if (position_ >= 1.0) {
      position_ -= std::floor(position_);
      value_ = noise_.Next();
    }
    return value_;
  }

 private:
  NoiseSource noise_;
  double position_ = 1.0;
  double value_ = 0.0;
};

SampleBuffer Finish(SampleBuffer samples) {
  FadeEnds(samples, kEdgeFade);
  NormalizePeak(samples, kEffectPeak);
  return samples;
}

}  // namespace

SampleBuffer MakeShotSound() {
  // The fastest guns fire every third frame (50 ms) and each shot cuts off the one before, so
  // the sound is nearly over by then: a cut at a loud moment would click.
  const double length = 0.09;
  SampleBuffer samples(SampleCount(length));
  SteppedNoise noise(0x5107);
  double phase = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double frequency = Glide(1500.0, 260.0, time, 0.07);
    const double phaseStep = frequency / kSampleRate;
    phase += phaseStep;
    phase -= std::floor(phase);
    const double tone = PulseWave(phase, phaseStep, 0.25) * std::exp(-time / 0.022);
    const double crack = noise.Next(Glide(16000.0, 3000.0, time, 0.05)) * std::exp(-time / 0.012);
    samples[i] = 0.8 * tone + 0.6 * crack;
  }
  return Finish(samples);
}

SampleBuffer MakeHitSound() {
  const double length = 0.07;
  SampleBuffer samples(SampleCount(length));
  NoiseSource noise(0x4171);
  double previousNoise = 0.0;
  double phase = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double frequency = Glide(2600.0, 1700.0, time, 0.04);
    const double phaseStep = frequency / kSampleRate;
    phase += phaseStep;
    phase -= std::floor(phase);
    const double ping = PulseWave(phase, phaseStep, 0.5) * std::exp(-time / 0.018);
    // The difference of successive noise samples keeps only the hiss: a bright, dry tick.
    const double white = noise.Next();
    const double hiss = (white - previousNoise) * 0.5 * std::exp(-time / 0.01);
    previousNoise = white;
    samples[i] = 0.5 * ping + 0.8 * hiss;
  }
  return Finish(samples);
}

SampleBuffer MakeHeroineHitSound() {
  const double length = 0.32;
  SampleBuffer samples(SampleCount(length));
  SteppedNoise noise(0xE404);
  double phase = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // A fast wobble on a falling square: the "ouch" of the hit.
    const double wobble = 1.0 + 0.12 * std::sin(2.0 * kPi * 38.0 * time);
    const double frequency = Glide(420.0, 70.0, time, 0.22) * wobble;
    const double phaseStep = frequency / kSampleRate;
    phase += phaseStep;
    phase -= std::floor(phase);
    const double body = PulseWave(phase, phaseStep, 0.5) * std::exp(-time / 0.09);
    const double crunch = noise.Next(Glide(6000.0, 900.0, time, 0.25)) * std::exp(-time / 0.07);
    samples[i] = 0.7 * body + 0.7 * crunch;
  }
  return Finish(samples);
}

SampleBuffer MakeExplosionSound() {
  const double length = 0.95;
  SampleBuffer samples(SampleCount(length));
  SteppedNoise noise(0xE401);
  double thumpPhase = 0.0;
  double smoothed = 0.0;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    // The noise darkens as the blast dies away.
    const double rumble = noise.Next(Glide(9000.0, 500.0, time, 0.8));
    const double smoothing = Glide(0.9, 0.12, time, 0.7);
    smoothed += smoothing * (rumble - smoothed);
    const double blast = smoothed * (time < 0.03 ? 1.0 : std::exp(-(time - 0.03) / 0.22));
    thumpPhase += Glide(110.0, 32.0, time, 0.3) / kSampleRate;
    const double thump = std::sin(2.0 * kPi * thumpPhase) * std::exp(-time / 0.15);
    samples[i] = 0.9 * blast + 0.6 * thump;
  }
  // The end of the tail is faded over 0.2 s so the sound dies away rather than stopping.
  const int tail = SampleCount(0.2);
  for (int i = 0; i < tail; ++i) samples[samples.size() - 1 - i] *= static_cast<double>(i) / tail;
  return Finish(samples);
}

/*
 * Oscillators take a phase in [0, 1) that the caller advances. EnvelopeLevel shapes each note from
 * its time and length, while FadeEnds and NormalizePeak act on a whole buffer.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

// For example, note 81 gives 440 × 2 = 880 Hz.
double NoteFrequency(double midiNote) { return 440.0 * std::pow(2.0, (midiNote - 69.0) / 12.0); }

namespace {

// Correction near a jump of the waveform, spread over one sample on each side of it.
double PolyBlep(double phase, double phaseStep) {
  // Just after the wrap, t runs from 0 to 1, and -(1 - t)² climbs from -1 to 0.
  if (phase < phaseStep) {
    const double t = phase / phaseStep;
    return t + t - t * t - 1.0;
  }
  // Just before the wrap, (t + 1)² rises from 0 to 1, so the jump is spread over both sides of it.
  if (phase > 1.0 - phaseStep) {
    const double t = (phase - 1.0) / phaseStep;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

// With duty 0.25, the raw mean is -0.5, so the output is 0.75 for a quarter of the period and
// -0.25 for the rest.
double PulseWave(double phase, double phaseStep, double duty) {
  double value = phase < duty ? 1.0 : -1.0;
  value += PolyBlep(phase, phaseStep);
  double fallPhase = phase - duty;
  if (fallPhase < 0.0) fallPhase += 1.0;
  value -= PolyBlep(fallPhase, phaseStep);
  // A narrow pulse has a large mean; removing it keeps note starts and stops free of thumps.
  return 0.5 * (value - (2.0 * duty - 1.0));
}

double TriangleWave(double phase) { return phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase; }

double EnvelopeLevel(const Envelope& envelope, double time, double length) {
  if (time <= 0.0 || time >= length) return 0.0;
  const double rise = envelope.attack > 0.0 ? std::min(1.0, time / envelope.attack) : 1.0;
  const double fall = envelope.release > 0.0 ? std::min(1.0, (length - time) / envelope.release) : 1.0;
  // With a decay of 0 the time constant is floored at 1e-6, so the division stays defined.
  // Example: sustain 0.6 and decay 0.1 at 0.1 s give 0.6 + 0.4·e⁻¹ ≈ 0.75.
  const double body =
      envelope.sustain + (1.0 - envelope.sustain) * std::exp(-time / std::max(envelope.decay, 1e-6));
  return std::min(rise, fall) * body;
}

void FadeEnds(SampleBuffer& samples, double seconds) {
  // Capped at half the buffer so the fade-in and fade-out never overlap. The outermost samples get
  // a gain of 0.
  const int fadeLength = std::min<int>(static_cast<int>(seconds * kSampleRate), samples.size() / 2);
  for (int i = 0; i < fadeLength; ++i) {
    const double gain = static_cast<double>(i) / fadeLength;
    samples[i] *= gain;
    samples[samples.size() - 1 - i] *= gain;
  }
}

void NormalizePeak(SampleBuffer& samples, double peak) {
  double loudest = 0.0;
  for (double sample : samples) loudest = std::max(loudest, std::abs(sample));
  // A silent buffer is left unchanged rather than dividing by zero.
  if (loudest <= 0.0) return;
  const double gain = peak / loudest;
  for (double& sample : samples) sample *= gain;
}

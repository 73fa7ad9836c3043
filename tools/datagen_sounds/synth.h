// The building blocks every sound is made of: band-limited pulse, triangle, pitch conversion and
// the envelope that starts and ends each note at zero (so no note ever clicks).
#pragma once

#include <vector>

constexpr int kSampleRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using SampleBuffer = std::vector<double>;

// Frequency of a MIDI note number (69 = A4 = 440 Hz); fractional notes bend the pitch.
double NoteFrequency(double midiNote);

// One period of a zero-mean pulse at `phase` in [0, 1); `phaseStep` is frequency / sample rate and
// smooths the edges (PolyBLEP) so high notes do not alias into a buzz. Peak about 1.
double PulseWave(double phase, double phaseStep, double duty);
// Zero-mean triangle, -1..1, starting at -1 at phase 0.
double TriangleWave(double phase);

// Attack, decay to a sustain level, and a release that reaches exactly zero at the note's end.
struct Envelope {
  double attack = 0.002;  // seconds from 0 to full
  double decay = 0.1;     // time constant of the fall towards sustain
  double sustain = 1.0;   // level held while the note lasts, 0..1
  double release = 0.01;  // seconds before the note's end in which it falls to 0
};

// Level at `time` seconds into a note lasting `length` seconds: 0 at both ends.
double EnvelopeLevel(const Envelope& envelope, double time, double length);

// Linear fade-in and fade-out over `seconds` at both ends of a sound.
void FadeEnds(SampleBuffer& samples, double seconds);

// Scales the sound so its loudest sample reaches `peak` (0..1) of full scale.
void NormalizePeak(SampleBuffer& samples, double peak);

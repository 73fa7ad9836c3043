// How a music track is written down: instruments, sections of bars with one pattern per channel,
// and the order the sections play in. The whole track is one loop.
//
// Patterns are strings of tokens separated by spaces; "|" marks a bar line and is ignored.
// A pattern may start with its step length: "16:" (the default, sixteenth notes), "8:" eighths,
// "4:" quarters, "2:" halves, "1:" whole bars. A pattern shorter than its section repeats. Where
// a pattern has bar lines, every bar must be exactly one bar long.
//
//   melody, bass:   "C5", "F#4", "Bb3"  a note (the octave's number, C4 = middle C)
//                   "."                 the note before goes on for one more step
//                   "-"                 silence
//   harmony:        a note as above, or a chord played as a fast arpeggio: root, ':' and kind,
//                   "A3:m" minor, "C4:M" major, "G3:7" dominant seventh, "F3:M7" major seventh,
//                   "D3:m7" minor seventh, "D3:mM7" minor with a major seventh, "B2:d" diminished,
//                   "E3:+" augmented, "D4:s" suspended fourth, "C4:5" bare fifth
//   drums:          letters, several per step allowed: K kick, S snare, H closed hat, O open hat,
//                   C crash, T tom; "." or "-" nothing
#pragma once

#include <span>

enum class Waveform { Pulse, Triangle };

struct Instrument {
  Waveform waveform = Waveform::Pulse;
  double duty = 0.5;  // pulse only: fraction of the period spent high
  double level = 1.0;
  double attack = 0.003;
  double decay = 0.2;
  double sustain = 0.7;
  double release = 0.02;
  double vibratoDepth = 0.0;  // semitones
  double vibratoRate = 5.5;   // Hz
  double vibratoDelay = 0.2;  // seconds before the vibrato sets in
};

struct Section {
  const char* name;  // only for messages and for the reader
  int bars;
  const char* melody;
  const char* harmony;
  const char* bass;
  const char* drums;
};

struct Song {
  const char* fileName;
  double beatsPerMinute;
  Instrument melody;
  Instrument harmony;
  Instrument bass;
  double drumLevel;
  double arpeggioRate;  // chord tones per second in the harmony's arpeggios
  int echoSteps;        // the melody echoes this many steps later; 0 = no echo
  double echoLevel;     // the echo's level relative to the melody
  double swing;         // 0 straight; 1 pushes every off-beat eighth to the last third of its beat
  std::span<const Section* const> order;
};

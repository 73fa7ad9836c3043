// Stages 1 and 2: upbeat and driving, A major at 150 beats a minute. A riff intro, a verse and
// its answer, a chorus, a stripped-down break with call and response, and a last chorus that
// turns back to the top.
#include "songs.h"

namespace {

// The melody rests for two bars of eight silent eighth tokens, then enters over the steady bass
// and drums. The last drum bar is a snare roll into the verse.
constexpr Section kIntro = {
    "intro", 4,
    "8: - - - - - - - - | - - - - - - - - | A4 . C#5 E5 A5 . E5 C#5 | B4 . C#5 D5 E5 . G#5 .",
    "8: A3:M - A3:M - A3:M . A3:M - | A3:M - A3:M - A3:M . A3:M - | A3:M . . . A3:M . . . | E3:M . . . E3:7 . . .",
    "8: A2 A2 A3 A2 A2 A3 A2 A3 | A2 A2 A3 A2 A2 A3 A2 A3 | A2 A2 A3 A2 A2 A3 A2 A3 | E2 E2 E3 E2 E2 E3 G#2 E2",
    "K . H . S . H . K K H . S . H . | K . H . S . H . K K H . S . H . |"
    "K . H . S . H . K K H . S . H . | K . H . S . H . S . S S S S S S",
};

// With "1:" each chord fills a whole bar, so eight tokens fill the eight-bar verse exactly.
constexpr const char* kVerseHarmony = "1: A3:M | E3:M | F#3:m | D3:M | A3:M | E3:M | D3:M | E3:M";
constexpr const char* kVerseBass =
    "8: A2 A2 A3 A2 A2 A3 A2 A3 | E2 E2 E3 E2 E2 E3 E2 E3 | F#2 F#2 F#3 F#2 F#2 F#3 F#2 F#3 |"
    "   D2 D2 D3 D2 D2 D3 D2 D3 | A2 A2 A3 A2 A2 A3 A2 A3 | E2 E2 E3 E2 E2 E3 E2 E3 |"
    "   D2 D2 D3 D2 D2 D3 D2 D3 | E2 E2 E3 E2 E2 E3 G#2 B2";
// Two bars of sixteenths, one token per step, repeated four times over each eight-bar section that
// uses it.
constexpr const char* kVerseDrums = "K . H . S . H K . K H . S . H . | K . H . S . H . K . H K S . O .";

// The verse and its answer share harmony, bass and drums and differ only in the melody's second
// half.
constexpr Section kVerse = {
    "verse", 8,
    "8: E5 . C#5 . A4 . C#5 E5 | G#5 . F#5 E5 B4 . . . | A5 . F#5 . C#5 . F#5 A5 | F#5 . E5 D5 E5 . . . |"
    "   E5 . C#5 . A4 . C#5 E5 | B5 . G#5 . E5 . G#5 B5 | A5 . F#5 . D5 . F#5 A5 | G#5 . . . E5 . - -",
    kVerseHarmony, kVerseBass, kVerseDrums,
};

// The first four bars repeat the verse melody; the last four climb higher and end held before two
// rests.
constexpr Section kVerseAnswer = {
    "verse answer", 8,
    "8: E5 . C#5 . A4 . C#5 E5 | G#5 . F#5 E5 B4 . . . | A5 . F#5 . C#5 . F#5 A5 | F#5 . E5 D5 E5 . . . |"
    "   C#6 . B5 A5 E5 . C#5 E5 | D6 . C#6 B5 G#5 . E5 G#5 | A5 . F#5 D5 A5 . B5 C#6 | B5 . . . . . - -",
    kVerseHarmony, kVerseBass, kVerseDrums,
};

// Four bars that open on a crash, repeated twice across each eight-bar chorus.
constexpr const char* kChorusDrums =
    "C . H H S . H H K . H H S . H H | K . H H S . H H K K H H S . O . |"
    "K . H H S . H H K . H H S . H H | K . H H S . H H K K S . S S S S";

// Each harmony "chord . -" group of eighth tokens sounds for two steps, holds two more and rests
// two, giving short stabs.
constexpr Section kChorus = {
    "chorus", 8,
    "8: A5 . . . F#5 . A5 . | B5 . . . G#5 . E5 . | C#6 . . . B5 . A5 . | C#6 . B5 . A5 . F#5 . |"
    "   A5 . . . F#5 . A5 . | B5 . . . G#5 . B5 . | C#6 . . . E6 . C#6 . | B5 . . . . . . .",
    "8: D4:M . - D4:M . - D4:M . | E4:M . - E4:M . - E4:M . | A3:M . - A3:M . - A3:M . |"
    "   F#3:m . - F#3:m . - F#3:m . | D4:M . - D4:M . - D4:M . | E4:M . - E4:M . - E4:M . |"
    "   F#3:m . - F#3:m . - F#3:m . | E4:M . - E4:M . - E3:7 .",
    "8: D2 D2 D3 D2 D2 D3 D2 D3 | E2 E2 E3 E2 E2 E3 E2 E3 | A2 A2 A3 A2 A2 A3 A2 A3 |"
    "   F#2 F#2 F#3 F#2 F#2 F#3 F#2 F#3 | D2 D2 D3 D2 D2 D3 D2 D3 | E2 E2 E3 E2 E2 E3 E2 E3 |"
    "   F#2 F#2 F#3 F#2 F#2 F#3 F#2 F#3 | E2 E2 E3 E2 G#2 . B2 .",
    kChorusDrums,
};

// The harmony alternates silent bars with whole-bar chords, leaving room for the call and
// response.
constexpr Section kBreak = {
    "break", 4,
    "8: E5 E5 - E5 - C#5 E5 . | - - - - - - - - | F#5 F#5 - F#5 - D5 F#5 . | G#5 . . . B5 . . .",
    "1: - | A3:M | - | E3:7",
    "8: A2 . - A2 - A2 A3 . | A2 . - A2 - A2 A3 . | D2 . - D2 - D2 D3 . | E2 . - E2 - E2 G#2 B2",
    "K . . . S . . . K . K . S . . . | K . . . S . . . K . K . S . . . |"
    "K . . . S . . . K . K . S . . . | K . S . K . S . S S S S S S S S",
};

// Ends on E chords and a rising bass; after it the loop starts again at the intro.
constexpr Section kLastChorus = {
    "last chorus", 8,
    "8: A5 . . . F#5 . A5 . | B5 . . . G#5 . E5 . | C#6 . . . G#5 . E5 . | C#6 . B5 . A5 . F#5 . |"
    "   B5 . . . F#5 . D6 . | B5 . . . G#5 . E5 . | A5 . . . C#6 . E6 . | B5 . . . G#5 . E5 .",
    "8: D4:M . - D4:M . - D4:M . | E4:M . - E4:M . - E4:M . | C#4:m . - C#4:m . - C#4:m . |"
    "   F#3:m . - F#3:m . - F#3:m . | B3:m . - B3:m . - B3:m . | E4:M . - E4:M . - E4:M . |"
    "   A3:M . - A3:M . - A3:M . | E3:M . - E3:M . - E3:7 .",
    "8: D2 D2 D3 D2 D2 D3 D2 D3 | E2 E2 E3 E2 E2 E3 E2 E3 | C#2 C#2 C#3 C#2 C#2 C#3 C#2 C#3 |"
    "   F#2 F#2 F#3 F#2 F#2 F#3 F#2 F#3 | B1 B1 B2 B1 B1 B2 B1 B2 | E2 E2 E3 E2 E2 E3 E2 E3 |"
    "   A2 A2 A3 A2 A2 A3 A2 A3 | E2 E2 E3 E2 G#2 . B2 .",
    kChorusDrums,
};

// 4 + 8 + 8 + 8 + 4 + 8 = 40 bars, which is 640 steps of 0.1 s, a loop of 64 s.
constexpr const Section* kOrder[] = {&kIntro, &kVerse, &kVerseAnswer, &kChorus, &kBreak, &kLastChorus};

}  // namespace

// Instrument fields are positional: waveform, duty, level, attack, decay, sustain, release,
// vibrato depth, rate and delay. The melody echoes 3 steps (0.3 s) later at a quarter of its
// level, with no swing.
const Song kEarlyStagesSong = {
    "tanoshii18-100811-shiaikaishida-wav.wav",
    150.0,
    // melody: a half-width pulse, bold, with a quick vibrato on held notes
    {Waveform::Pulse, 0.5, 0.42, 0.002, 0.18, 0.6, 0.025, 0.18, 6.0, 0.15},
    // harmony: thin pulse stabs that decay
    {Waveform::Pulse, 0.25, 0.3, 0.002, 0.12, 0.35, 0.02, 0.0, 5.5, 0.2},
    // bass: punchy triangle
    {Waveform::Triangle, 0.5, 0.6, 0.002, 0.08, 0.7, 0.015, 0.0, 5.5, 0.2},
    0.6,
    32.0,
    3, 0.25,
    0.0,
    kOrder,
};

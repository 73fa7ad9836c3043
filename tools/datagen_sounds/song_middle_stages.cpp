// Stages 3 and 4: tense, E minor at 160 beats a minute over a galloping bass. Phrygian F-major
// stabs, the harmonic minor's B7, a climbing bridge, a chromatic siren break and a drum roll.
#include "songs.h"

namespace {

// The melody rests for the first two bars. In each string, every bar holds as many tokens as the
// number before its colon: four for the melody, eight for the harmony and sixteen for the bass.
// The drum string has no such number and takes sixteen steps a bar.
constexpr Section kIntro = {
    "intro", 4,
    "4: - - - - | - - - - | B4 . . . | C5 . B4 A#4",
    "8: E4:m - - - - - F4:M - | E4:m - - - - - F4:M - | E4:m - - - - - F4:M - | E4:m - - - B3:7 . . .",
    "16: E2 - E2 E2 E3 - E2 E2 E2 - E2 E2 F2 - F3 F2",
    "K . H . K . H . K . H . K . H H | K . H . K . H . K . H . K . H H |"
    "K . H . K . H . K . H . K . H H | K . H . K . S . K S S . S S S S",
};

// Both kTheme and kThemeAnswer use this harmony, so any change here alters both sections.
constexpr const char* kThemeHarmony = "1: E3:m | C3:M | A3:m | B3:7 | E3:m | C3:M | D3:M | B3:7";
// Each bar repeats its root and jumps up an octave on the third and seventh steps. The last bar
// walks up D#2 to F#2 through the B7 chord. kTheme, kThemeAnswer and kThemeLast all use this bass.
constexpr const char* kThemeBass =
    "8: E2 E2 E3 E2 E2 E2 E3 E2 | C2 C2 C3 C2 C2 C2 C3 C2 | A1 A1 A2 A1 A1 A1 A2 A1 | B1 B1 B2 B1 B1 B1 B2 B1 |"
    "   E2 E2 E3 E2 E2 E2 E3 E2 | C2 C2 C3 C2 C2 C2 C3 C2 | D2 D2 D3 D2 D2 D2 D3 D2 | B1 B1 B2 B1 D#2 . F#2 .";
// Two bars of sixteen steps, shared by kTheme and kThemeAnswer.
constexpr const char* kThemeDrums = "K . H . S . H K K . H . S . H H | K . H . S . H K K . H K S . S .";

// Bars 4 and 8 hold D#5, the leading note, over the shared B3:7. The closing "- -" leaves the last
// quarter of bar 8 silent.
constexpr Section kTheme = {
    "theme", 8,
    "8: E5 . . B4 E5 . F#5 G5 | E5 . . . C5 . D5 E5 | A5 . G5 F#5 E5 . C5 E5 | D#5 . . . F#5 . B4 . |"
    "   E5 . . B4 E5 . F#5 G5 | A5 . . . G5 . E5 G5 | F#5 . E5 F#5 A5 . F#5 D5 | D#5 . . . . . - -",
    kThemeHarmony, kThemeBass, kThemeDrums,
};

// The first four bars repeat kTheme note for note. The last four climb to C6 and D6 and match
// kThemeLast's melody.
constexpr Section kThemeAnswer = {
    "theme answer", 8,
    "8: E5 . . B4 E5 . F#5 G5 | E5 . . . C5 . D5 E5 | A5 . G5 F#5 E5 . C5 E5 | D#5 . . . F#5 . B4 . |"
    "   B5 . . G5 B5 . A5 G5 | G5 . . . E5 . G5 C6 | B5 . A5 F#5 D6 . C6 A5 | B5 . . . A5 . F#5 D#5",
    kThemeHarmony, kThemeBass, kThemeDrums,
};

// The bass ends with A1 and F#1, stepping down toward kSiren, which follows in kOrder.
constexpr Section kBridge = {
    "bridge", 8,
    "4: A5 . G5 . | B5 . . . | A5 . F5 . | D#5 . . . | C6 . B5 . | G5 . E5 . | E5 F5 G5 A5 | B5 . . .",
    "1: A3:m | E3:m | F3:M | B3:7 | A3:m | E3:m | C3:M | B3:7",
    "8: A1 A2 A1 A2 A1 A2 A1 A2 | E2 E3 E2 E3 E2 E3 E2 E3 | F2 F3 F2 F3 F2 F3 F2 F3 | B1 B2 B1 B2 B1 B2 B1 B2 |"
    "   A1 A2 A1 A2 A1 A2 A1 A2 | E2 E3 E2 E3 E2 E3 E2 E3 | C2 C3 C2 C3 C2 C3 C2 C3 | B1 B2 B1 B2 B1 B2 A1 F#1",
    "K . H . H . K . S . H . H . H . | K . H . H . K . S . H . H . H . |"
    "K . H . H . K . S . H . H . H . | K . H . H . K . S . S . S S S S",
};

// The harmony is nullptr, so this section has no chord part. The bass string is identical to
// kIntro's. The melody falls by semitones from B5 to F5, then turns back to F#5.
constexpr Section kSiren = {
    "siren", 4,
    "2: B5 A#5 | A5 G#5 | G5 F#5 | F5 F#5",
    nullptr,
    "16: E2 - E2 E2 E3 - E2 E2 E2 - E2 E2 F2 - F3 F2",
    "K . . . S . . . K . K . S . . . | K . . . S . . . K . K . S . . . |"
    "K . . . S . . . K . K . S . . . | K . K . S . K . S S S S S S S S",
};

// The harmony strikes each chord again on an eight-step grid. The drums open with C, a letter that
// no other section in this file uses.
constexpr Section kThemeLast = {
    "last theme", 8,
    "8: E5 . . B4 E5 . F#5 G5 | E5 . . . C5 . D5 E5 | A5 . G5 F#5 E5 . C5 E5 | D#5 . . . F#5 . B4 . |"
    "   B5 . . G5 B5 . A5 G5 | G5 . . . E5 . G5 C6 | B5 . A5 F#5 D6 . C6 A5 | B5 . . . A5 . F#5 D#5",
    "8: E4:m . - E4:m . - E4:m . | C4:M . - C4:M . - C4:M . | A3:m . - A3:m . - A3:m . | B3:7 . - B3:7 . - B3:7 . |"
    "   E4:m . - E4:m . - E4:m . | C4:M . - C4:M . - C4:M . | D4:M . - D4:M . - D4:M . | B3:7 . - B3:7 . - B3:7 .",
    kThemeBass,
    "C . H H S . H K K . H H S . H H | K . H H S . H K K . H K S . S . |"
    "K . H H S . H K K . H H S . H H | K . H H S . H K K . S S S S S S",
};

// The last drum bar is eight S steps followed by eight T steps.
constexpr Section kOutro = {
    "outro", 4,
    "8: E5 . G5 . B5 . E6 . | F5 . A5 . C6 . F6 . | E6 . B5 . G5 . E5 . | D#5 . F#5 . B5 . A5 .",
    "1: E3:m | F3:M | E3:m | B3:7",
    "8: E2 E2 E3 E2 E2 E2 E3 E2 | F2 F2 F3 F2 F2 F2 F3 F2 | E2 E2 E3 E2 E2 E2 E3 E2 | B1 B1 B2 B1 B1 B2 D#2 F#2",
    "K . H . S . H K K . H . S . H H | K . H . S . H K K . H . S . H H |"
    "K . H . S . H K K . H . S . S S | S S S S S S S S T T T T T T T T",
};

constexpr const Section* kOrder[] = {&kIntro, &kTheme, &kThemeAnswer, &kBridge, &kSiren, &kThemeLast, &kOutro};

}  // namespace

const Song kMiddleStagesSong = {
    "hageshii36-110124-akumanotwoplatoons-wav.wav",
    160.0,
    // melody: a narrow, cutting pulse
    {Waveform::Pulse, 0.25, 0.42, 0.002, 0.2, 0.65, 0.02, 0.25, 6.5, 0.12},
    // harmony: very thin pulse arpeggios
    {Waveform::Pulse, 0.125, 0.28, 0.002, 0.2, 0.45, 0.015, 0.0, 5.5, 0.2},
    // bass: triangle, clipped short so the gallop stays tight
    {Waveform::Triangle, 0.5, 0.62, 0.002, 0.06, 0.6, 0.012, 0.0, 5.5, 0.2},
    0.6,
    36.0,
    3, 0.22,
    0.0,
    kOrder,
};

// Title screen: bright and welcoming, D major at 132 beats a minute, a fanfare intro, a verse
// heard twice with a different ending, a lifting middle part and a drum roll back to the top.
#include "songs.h"

namespace {

// The melody opens with a D major arpeggio up to A5. The last bass bar leaves its octave pattern
// for C#3 and E3, notes of the A3:7 chord above it.
constexpr Section kIntro = {
    "intro", 4,
    "8: D5 . A4 D5 F#5 . A5 . | G5 . F#5 E5 D5 . B4 . | A4 . C#5 E5 A5 . G5 F#5 | E5 . . . - - - -",
    "1: D4:M | G3:M | A3:M | A3:7",
    "8: D2 D3 D2 D3 D2 D3 D2 D3 | G2 G3 G2 G3 G2 G3 G2 G3 | A2 A3 A2 A3 A2 A3 A2 A3 | A2 A3 A2 A3 A2 . C#3 E3",
    "K . H . S . H . K . H . S . H . | K . H . S . H . K . H . S . H . |"
    "K . H . S . H . K . H . S . H . | K . H . S . H . S . S S T . T .",
};

// The first four bars of melody, harmony and bass, and both drum bars, are identical to
// kVerseAnswer's. This pass ends on A3:7 with a C#5 E5 pickup that leads into the answer.
constexpr Section kVerse = {
    "verse", 8,
    "8: F#5 . E5 D5 . A4 D5 E5 | C#5 . E5 . A5 . G5 F#5 | D5 . B4 . F#5 . E5 D5 | E5 . . . D5 E5 F#5 G5 |"
    "   A5 . F#5 . D5 . F#5 A5 | B5 . A5 . G5 F#5 E5 C#5 | D5 . B4 . E5 . D5 C#5 | A4 . . . - - C#5 E5",
    "1: D4:M | A3:M | B3:m | G3:M | D4:M | A3:M | G3:M | A3:7",
    "8: D2 . D3 D2 . D2 D3 D2 | A2 . A3 A2 . A2 A3 A2 | B2 . B3 B2 . B2 B3 B2 | G2 . G3 G2 . G2 G3 G2 |"
    "   D2 . D3 D2 . D2 D3 D2 | A2 . A3 A2 . A2 A3 A2 | G2 . G3 G2 . G2 G3 G2 | A2 . A3 A2 G2 . E2 .",
    "K . H . S . H K . K H . S . H . | K . H . S . H . K . H K S . O . |"
    "K . H . S . H K . K H . S . H . | K . H . S . H . S . S S T T S S",
};

// After the shared opening, the harmony moves through B minor and E minor 7 and settles on D4:M.
// The melody comes to rest on D5, with the last quarter bar silent.
constexpr Section kVerseAnswer = {
    "verse answer", 8,
    "8: F#5 . E5 D5 . A4 D5 E5 | C#5 . E5 . A5 . G5 F#5 | D5 . B4 . F#5 . E5 D5 | E5 . D5 E5 F#5 . G5 A5 |"
    "   B5 . A5 . F#5 . D5 F#5 | E5 . C#5 . A4 C#5 E5 A5 | G5 F#5 E5 D5 E5 . F#5 E5 | D5 . . . . . - -",
    "1: D4:M | A3:M | B3:m | G3:M | B3:m | A3:M | E3:m7 | D4:M",
    "8: D2 . D3 D2 . D2 D3 D2 | A2 . A3 A2 . A2 A3 A2 | B2 . B3 B2 . B2 B3 B2 | G2 . G3 G2 . G2 G3 G2 |"
    "   B2 . B3 B2 . B2 B3 B2 | A2 . A3 A2 . A2 A3 A2 | E2 . E3 E2 G2 . A2 . | D2 . D3 . D2 . A2 .",
    "K . H . S . H K . K H . S . H . | K . H . S . H . K . H K S . O . |"
    "K . H . S . H K . K H . S . H . | K . H . S . H . S . S S T T S S",
};

// The bass spells each chord as root, third, fifth and third, with a rest between notes. The last
// bar walks down A2, G2, F#2, E2.
constexpr Section kLift = {
    "lift", 8,
    "8: B4 . D5 . G5 . F#5 G5 | A5 . . . E5 . C#5 . | F#5 . E5 F#5 A5 . F#5 . | B5 . . . A5 . F#5 . |"
    "   G5 . F#5 E5 B4 . E5 G5 | A5 . G5 F#5 E5 . C#5 E5 | F#5 . D5 . A5 . F#5 D5 | E5 . . . . . - -",
    "1: G3:M | A3:M | F#3:m | B3:m | E3:m | A3:M | D4:M | A3:7",
    "8: G2 . B2 . D3 . B2 . | A2 . C#3 . E3 . C#3 . | F#2 . A2 . C#3 . A2 . | B2 . D3 . F#3 . D3 . |"
    "   E2 . G2 . B2 . G2 . | A2 . C#3 . E3 . C#3 . | D2 . F#2 . A2 . F#2 . | A2 . . . A2 G2 F#2 E2",
    "K . H H S . H H K . H H S . H H | K . H H S . H H K K H H S . O .",
};

// The melody takes four steps a bar. The A3:s chord sits under a held A5 before A3:7. The drums
// open with C and end in a bar of steady S. The melody steps down to E5, one step above the D5
// that opens kIntro.
constexpr Section kTurnaround = {
    "turnaround", 4,
    "4: F#5 . D5 . | G5 . B5 . | A5 . . . | A5 G5 F#5 E5",
    "1: B3:m | G3:M | A3:s | A3:7",
    "8: B2 . B2 . B2 . B2 . | G2 . G2 . G2 . G2 . | A2 . A2 . A2 . A2 . | A2 A3 A2 A3 A2 A3 G2 E2",
    "C . H . S . H . K . H . S . H . | K . H . S . H . K . H . S . H . |"
    "K . K . S . K . K . K . S . S . | K . S S K . S S S S S S S S S S",
};

// kIntro appears only once in this list; kTurnaround closes it.
constexpr const Section* kOrder[] = {&kIntro, &kVerse, &kVerseAnswer, &kLift, &kTurnaround};

}  // namespace

const Song kTitleSong = {
    "tanoshii16-100811-minnnaatsumare-wav.wav",
    132.0,
    // melody: a quarter-width pulse with a little vibrato on long notes
    {Waveform::Pulse, 0.25, 0.50, 0.003, 0.25, 0.65, 0.03, 0.20, 5.5, 0.18},
    // harmony: a thin pulse arpeggio
    {Waveform::Pulse, 0.125, 0.28, 0.003, 0.30, 0.55, 0.02, 0.0, 5.5, 0.2},
    // bass: triangle
    {Waveform::Triangle, 0.5, 0.6, 0.003, 0.15, 0.85, 0.02, 0.0, 5.5, 0.2},
    0.55,
    30.0,
    3, 0.30,
    0.0,
    kOrder,
};

// The story scenes: light-hearted and bouncy, F major at 116 beats a minute with a swing.
// Oom-pah bass, off-beat chord blips, a hopping melody, a brighter middle part and the tune
// again with a new ending.
#include "songs.h"

namespace {

// The harmony leaves each beat empty and places the chord on the off-beats. The bass alternates
// root and fifth, four notes a bar.
constexpr Section kIntro = {
    "intro", 4,
    "8: C5 . A4 . F4 . A4 C5 | D5 . Bb4 . G4 . - - | C5 . A4 . F4 . A4 C5 | E5 . D5 . C5 . - -",
    "8: - F3:M - F3:M - F3:M - F3:M | - G3:m - G3:m - C3:7 - C3:7 |"
    "   - F3:M - F3:M - F3:M - F3:M | - C3:7 - C3:7 - C3:7 - C3:7",
    "4: F2 C3 F2 C3 | G2 D3 C2 G2 | F2 C3 F2 C3 | C2 G2 C2 E2",
    "K . H . S . H . K . H . S . H . | K . H . S . H . K . H . S . S .",
};

// Both kTune and kTuneAgain use this harmony. The last bar leaves its final two steps empty.
constexpr const char* kTuneHarmony =
    "8: - F3:M - F3:M - F3:M - F3:M | - D3:m - D3:m - D3:m - D3:m | - G3:m - G3:m - G3:m - G3:m |"
    "   - C3:7 - C3:7 - C3:7 - C3:7 | - F3:M - F3:M - F3:M - F3:M | - D3:m - D3:m - D3:m - D3:m |"
    "   - Bb2:M - Bb2:M - C3:7 - C3:7 | - F3:M - F3:M - F3:M - -";
constexpr const char* kTuneBass =
    "4: F2 C3 F2 C3 | D2 A2 D2 A2 | G2 D3 G2 D3 | C2 G2 C2 E2 | F2 C3 F2 C3 | D2 A2 D2 A2 | Bb1 F2 C2 G2 | F2 C3 F2 -";
// Two bars of sixteen steps, shared by kTune and kTuneAgain.
constexpr const char* kTuneDrums = "K . H . S . H . K . H H S . H . | K . H . S . H . K K H . S . O .";

// The last bar rests after F5 and ends on a C5 pickup into the next section.
constexpr Section kTune = {
    "tune", 8,
    "8: A4 . C5 . F5 . E5 F5 | D5 . . . A4 . . . | Bb4 . D5 . G5 . F5 G5 | E5 . . . C5 . . . |"
    "   A4 . C5 . F5 . A5 G5 | F5 . D5 . A4 . D5 F5 | D5 . F5 . E5 . C5 . | F5 . . . - - C5 .",
    kTuneHarmony, kTuneBass, kTuneDrums,
};

// The B4 in bar 7 is the third of the G3:7 chord beneath it. The harmony and bass keep the tune's
// off-beat and root-fifth patterns, now built on Bb.
constexpr Section kMiddle = {
    "middle", 8,
    "8: F5 . D5 . Bb4 . D5 F5 | A5 . . G5 F5 . C5 . | G5 . Bb5 . A5 . G5 F5 | E5 . . . G5 . . . |"
    "   F5 . D5 . Bb4 . D5 F5 | A5 . C6 . A5 . F5 . | G5 . B4 . D5 . F5 . | E5 . . . . . - -",
    "8: - Bb2:M - Bb2:M - Bb2:M - Bb2:M | - F3:M - F3:M - F3:M - F3:M | - G3:m - G3:m - G3:m - G3:m |"
    "   - C3:M - C3:M - C3:M - C3:M | - Bb2:M - Bb2:M - Bb2:M - Bb2:M | - F3:M - F3:M - F3:M - F3:M |"
    "   - G3:7 - G3:7 - G3:7 - G3:7 | - C3:7 - C3:7 - C3:7 - C3:7",
    "4: Bb1 F2 Bb1 F2 | F2 C3 A2 C3 | G2 D3 G2 D3 | C2 G2 C2 G2 | Bb1 F2 Bb1 F2 | A1 C2 F2 A2 | G2 D3 B2 G2 |"
    "   C2 E2 G2 Bb2",
    "K . H . S . H H K . H . S . H . | K . H . S . H . K . K . S . S S",
};

// Bars 1 to 4 match kTune. Bars 5 to 8 climb to C6 and D6 and close on A5 and F5 instead of the
// pickup.
constexpr Section kTuneAgain = {
    "tune again", 8,
    "8: A4 . C5 . F5 . E5 F5 | D5 . . . A4 . . . | Bb4 . D5 . G5 . F5 G5 | E5 . . . C5 . . . |"
    "   C6 . A5 . F5 . C6 A5 | D6 . A5 . F5 . D5 F5 | D5 . Bb4 . E5 . G5 Bb5 | A5 . . . F5 . - -",
    kTuneHarmony, kTuneBass, kTuneDrums,
};

// The intro plays once, then the tune, the middle part and the tune again.
constexpr const Section* kOrder[] = {&kIntro, &kTune, &kMiddle, &kTuneAgain};

}  // namespace

const Song kStorySong = {
    "tanoshii14-100610-nazotokinomorinite-wav.wav",
    116.0,
    // melody: a bright pulse that decays, like a plucked toy
    {Waveform::Pulse, 0.25, 0.45, 0.002, 0.15, 0.45, 0.02, 0.12, 6.0, 0.2},
    // harmony: short, soft blips
    {Waveform::Pulse, 0.5, 0.22, 0.002, 0.06, 0.15, 0.02, 0.0, 5.5, 0.2},
    // bass: bouncy triangle
    {Waveform::Triangle, 0.5, 0.55, 0.002, 0.1, 0.5, 0.02, 0.0, 5.5, 0.2},
    0.42,
    30.0,
    3, 0.2,
    0.6,
    kOrder,
};

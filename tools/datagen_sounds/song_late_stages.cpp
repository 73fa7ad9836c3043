// Stages 5 to 7: eerie, D minor at 100 beats a minute. A slow minor line cliché, a wavering
// square melody with a long echo, augmented and diminished chords, a whole-tone descent over toms,
// and the first theme again, higher and restless.
#include "songs.h"

namespace {

constexpr Section kIntro = {
    "intro", 4,
    "2: - - | A5 . | - - | G#5 .",
    "1: D4:m | D4:mM7 | D4:m7 | G3:m",
    "2: D2 . | D2 . | D2 . | G2 .",
    "K . . . . . . . . . K . . . . . | K . . . . . . . . . K . . . H .",
};

constexpr const char* kThemeHarmony = "1: D4:m | Bb3:M | E3:d | A3:+ | D4:m | G3:m | Bb3:M | A3:7";
constexpr const char* kThemeBass =
    "4: D2 . A2 . | Bb1 . F2 . | E2 . Bb2 . | A1 . C#2 . | D2 . A2 . | G2 . D2 . | Bb1 . F2 . | A1 . E2 .";

constexpr Section kTheme = {
    "theme", 8,
    "4: D5 . F5 E5 | D5 . . A4 | Bb4 . D5 . | C#5 . . . | D5 . F5 E5 | G5 . F5 E5 | F5 . E5 D5 | E5 . . .",
    kThemeHarmony, kThemeBass,
    "K . . H S . . . . . K . S . . H",
};

constexpr Section kWander = {
    "wander", 8,
    "8: A5 . G#5 A5 . . F5 . | E5 . D5 E5 . . C#5 . | D5 . F5 . A5 . G#5 . | G5 . . . . . - - |"
    "   F5 . E5 F5 . . D5 . | C#5 . D5 E5 . . G5 . | F5 . E5 D5 C#5 . A4 . | D5 . . . . . - -",
    "1: D4:m | A3:7 | D4:m | C3:7 | Bb3:M | A3:7 | G3:m | D4:m",
    "8: D2 . . D2 A2 . . A1 | A1 . . A1 E2 . . E2 | D2 . . D2 A2 . . A1 | C2 . . C2 G2 . . G1 |"
    "   Bb1 . . Bb1 F2 . . F2 | A1 . . A1 E2 . . E2 | G1 . . G1 D2 . . D2 | D2 . . D2 A1 . . A1",
    "K . . H S . . H . . K H S . H . | K . . H S . . H . . K H S . O .",
};

constexpr Section kDescent = {
    "descent", 4,
    "4: C6 . Bb5 . | Ab5 . F#5 . | E5 . D5 . | C5 . . .",
    "1: C4:+ | D4:+ | E3:+ | A3:7",
    "2: C2 . | D2 . | E2 . | A1 .",
    "T . . . . . T . . . T . . . . . | T . . . . . T . . . T . . . . . |"
    "T . . . . . T . . . T . . . . . | T . T . T . T . T T T T T T T T",
};

constexpr Section kThemeReprise = {
    "theme reprise", 8,
    "4: D6 . F5 E5 | D5 . . A5 | Bb5 . A5 . | C#5 . E5 G5 | F5 . E5 D5 | G5 . Bb5 A5 | F5 . E5 D5 | C#5 . . .",
    kThemeHarmony, kThemeBass,
    "K . . H S . . H . . K H S . H H | K . . H S . . H . . K H S . O .",
};

constexpr const Section* kOrder[] = {&kIntro, &kTheme, &kWander, &kDescent, &kThemeReprise};

}  // namespace

const Song kLateStagesSong = {
    "ayashii21-100714-gokukanwakuseiburizun-wav.wav",
    100.0,
    // melody: a hollow square that swells in and wavers
    {Waveform::Pulse, 0.5, 0.4, 0.04, 0.6, 0.8, 0.06, 0.35, 4.5, 0.3},
    // harmony: a slow, thin shimmer
    {Waveform::Pulse, 0.125, 0.24, 0.02, 0.8, 0.6, 0.05, 0.0, 5.5, 0.2},
    // bass: triangle, long notes
    {Waveform::Triangle, 0.5, 0.55, 0.005, 0.3, 0.8, 0.03, 0.0, 5.5, 0.2},
    0.45,
    12.0,
    3, 0.4,
    0.0,
    kOrder,
};

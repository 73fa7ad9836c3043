// The story's words: every scene as a script of boxes, each a face and a text. Texts are
// Shift-JIS: up to four parts separated by ';', the speaker's name row first.
#pragma once

#include <span>

// Face slots of the speakers.
namespace Face {
constexpr int None = 0;
constexpr int ShrineKeeper = 111;
constexpr int Host = 121;
constexpr int Reporter = 141;
constexpr int Ozelle = 151;
constexpr int Brisa = 161;
constexpr int Tansy = 171;
constexpr int Perrin = 181;
constexpr int Odile = 191;
constexpr int Corvina = 201;
constexpr int Pipa = 211;
constexpr int Quenby = 221;
}  // namespace Face

struct StoryBox {
  int faceSlot;
  const char* text;
};

// The opening before stage 1: the host gathers the eight heroines for her show.
std::span<const StoryBox> OpeningScript();

// Time over, in its two ways (flash boxes), then the game-over boxes every time over ends with.
std::span<const StoryBox> TimeOverBlindingScript();
std::span<const StoryBox> TimeOverShortScript();
std::span<const StoryBox> GameOverScript();

// The ending after stage 7: the story up to its "to be continued" box, the staff pages, and the
// closing line for each difficulty.
std::span<const StoryBox> EndingScript();
std::span<const StoryBox> StaffRollScript();
// The last box for the difficulty (1..3), or nullptr for a difficulty without one.
const StoryBox* EndingClosingBox(int difficulty);
// The closing lines, each once.
std::span<const StoryBox> ClosingLines();

// Every script by name, in the order the game tells them: for the translation tools and the tests,
// which must see every box there is.
struct NamedStoryScript {
  const char* name;
  std::span<const StoryBox> boxes;
};
std::span<const NamedStoryScript> EveryStoryScript();

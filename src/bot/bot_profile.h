// Who the bot plays as. The expert sees every frame as it is shown and answers in the same frame;
// the human plays with a person's limits: it answers what the screen showed a reaction time ago,
// misjudges bullets and aim a little, knows only what the HUD and the screen have shown, and holds
// each move for a while. docs/playtest.md gives the reason for every figure below.
#pragma once

#include <string_view>

enum class BotProfile { Expert, Human };

// "expert" or "human"; false for any other name.
inline bool BotProfileNamed(std::string_view name, BotProfile& profile) {
  if (name != "expert" && name != "human") return false;
  profile = name == "expert" ? BotProfile::Expert : BotProfile::Human;
  return true;
}

namespace human {

// The reaction time, in frames: what the hands press now was decided on the screen this many
// frames ago. It wanders within these bounds, a frame at a time.
constexpr int kFewestReactionFrames = 12;
constexpr int kMostReactionFrames = 15;
// On average one frame's change of the reaction time in this many frames.
constexpr int kReactionDriftFrames = 30;

// A step on the arrow keys (and the facing lock with it) is held at least this long.
constexpr int kMoveHoldFrames = 6;

// How far off a bullet's place is judged, at most, on each axis, in pixels, and its speed, at most,
// as a share of the true one.
constexpr double kBulletPlaceError = 4.0;
constexpr double kBulletSpeedError = 0.15;

// How many bullets it follows at once, the nearest.
constexpr int kTrackedBullets = 8;

// How far off the point aimed at is judged, at most, on each axis, in pixels.
constexpr double kAimError = 10.0;

}  // namespace human

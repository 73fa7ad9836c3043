// The walking trooper: it chases the heroine, shooting one volley shortly after each start of a
// chase, then wanders off in a direction near its last one, and chases again.
#pragma once

// Frames of each phase, and the chase frame whose end fires the volley.
constexpr int kTrooperChaseFrames = 180;
constexpr int kTrooperWanderFrames = 120;
constexpr int kTrooperVolleyTimer = 30;
// The wandering direction turns by up to this many degrees either way from the last chase.
constexpr int kTrooperWanderTurn = 90;
constexpr double kTrooperBulletSpeed = 1.0;

namespace TrooperState {
constexpr int Chase = 1;
constexpr int Wander = 2;
}  // namespace TrooperState

// One step of the trooper in the slot; nothing happens while it is outside the activation box.
void UpdateTrooper(int slot);

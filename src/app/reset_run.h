// Putting the run back between games, stages and continues: each mode sets the run's clocks and
// overlays, the heroine's body, the party and the pools it needs, and leaves the rest alone.
#pragma once

namespace ResetMode {
constexpr int NewGame = 1;
constexpr int ClearPools = 2;
constexpr int Continue = 3;
constexpr int NextStage = 4;
}  // namespace ResetMode

// Resets the run for a new game, a pool clear, a continue or the next stage; other modes do nothing.
void ResetRun(int mode);

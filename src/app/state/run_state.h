// The state of one game run: which scene and stage, the clocks, the camera, the party and the
// flags that end scenes. One global record; everything lives for the whole program.
#pragma once

namespace SceneId {
constexpr int Stage = 1;
constexpr int Title = 2;
constexpr int NextStage = 3;
constexpr int Ending = 4;
constexpr int Quit = 99;
}  // namespace SceneId

struct RunState {
  int scene = 0;
  int stage = 0;       // 1..7
  int difficulty = 0;  // 1 NORMAL, 2 HARD, 3 HARDEST; 0 before the first game
  int stageEnded = 0;
  int pauseOpen = 0;
  int continueOpen = 0;
  int stageClock = 0;      // frames played in this stage, up to 10800
  int clearCountdown = 0;  // 0 until the core falls, then 1..240
  int cycle300 = 0;
  int experience = 0;
  int experienceAtStageStart = 0;
  double cameraX = 0.0;  // world point shown at screen (320, 240)
  double cameraY = 0.0;
  int worldView = 0;  // 1 while world sprites are drawn
  int quitRequested = 0;
  int knockoutDelay = 0;
  int activeRangeX = 0;
  int activeRangeY = 0;
  int bannerOneTimer = 0;
  int bannerTwoTimer = 0;
  int specialGauge = 0;  // 0..1000
  int fireCooldown = 0;
  int facingLock = 0;
  int partyOrder[3] = {0, 0, 0};  // heroine ids, 0 = empty
  int leaderSlot = 0;             // 1..3
};

extern RunState run;

// The stage clock's length and the clear countdown's end, in frames.
constexpr int kStageTimeLimit = 10800;
constexpr int kClearCountdownEnd = 240;

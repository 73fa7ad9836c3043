#include "app/stage_start.h"

#include "app/reset_run.h"
#include "app/state/menu_stack.h"
#include "app/state/run_state.h"
#include "assets/sound_table.h"
#include "combat/stage_layout.h"
#include "player/roster.h"
#include "ui/story_scenes.h"
#include "world/walls.h"

namespace {

struct StageMusicRow {
  int firstStage;
  int lastStage;
  int music;
};

// Neighbouring stages share a track, so it plays on across them without restarting.
constexpr StageMusicRow kStageMusic[] = {
    // stages  music
    {1, 2, MusicId::EarlyStages},
    {3, 4, MusicId::MiddleStages},
    {5, 7, MusicId::LateStages},
};

constexpr int kActiveRangeX = 400;
constexpr int kActiveRangeY = 500;

}  // namespace

int StageMusic(int stage) {
  for (const StageMusicRow& row : kStageMusic) {
    if (stage >= row.firstStage && stage <= row.lastStage) return row.music;
  }
  return 0;
}

void StartStage() {
  FillHeroineTable();
  run.stageEnded = 0;
  run.stageClock = 0;
  // A knock-out still pending when the last stage ended (time over in the leader's last second)
  // must not carry over: play input waits for the delay, which only counts while she is down.
  run.knockoutDelay = 0;
  ResetMenuState();
  run.partyOrder[0] = 1;
  run.partyOrder[1] = 2;
  run.partyOrder[2] = 3;
  run.leaderSlot = 1;
  ResetRun(ResetMode::ClearPools);
  run.experienceAtStageStart = run.experience;
  run.activeRangeX = kActiveRangeX;
  run.activeRangeY = kActiveRangeY;
  LoadStageLayout(run.stage);
  BuildWalls();
  if (run.stage == 1) PlayOpeningScene();
  const int music = StageMusic(run.stage);
  if (music != 0) PlayMusic(music);
}

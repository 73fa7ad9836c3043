/*
 * Each mode writes its own set of run and heroine fields through helpers for her place, her motion
 * and the overlays. Fields a mode does not name keep their values: NextStage leaves hit points,
 * the gauge and the party order alone, while Continue restores them.
 */
#include "app/reset_run.h"

#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "player/heroine_table.h"
#include "player/player.h"

namespace {

// The camera is placed on its own coordinates, not derived from hers.
void PlaceBody(double x, double y, double cameraX, double cameraY) {
  player.x = x;
  player.y = y;
  run.cameraX = cameraX;
  run.cameraY = cameraY;
}

void ResetBodyMotion() {
  player.velocityX = 0.0;
  player.velocityY = 0.0;
  player.bodyHalfWidth = 4.0;
  player.bodyHalfHeight = 4.0;
  player.hitHalfWidth = 2.0;
  player.hitHalfHeight = 2.0;
}

void CloseOverlays() {
  run.pauseOpen = 0;
  run.continueOpen = 0;
  // A zero countdown means no stage clear is under way.
  run.clearCountdown = 0;
  run.bannerOneTimer = 0;
  run.bannerTwoTimer = 0;
}

}  // namespace

void ResetRun(int mode) {
  switch (mode) {
    case ResetMode::NewGame:
      run.stage = 1;
      CloseOverlays();
      run.cycle300 = 0;
      // Heroine and camera start on the same point.
      PlaceBody(400.0, 400.0, 400.0, 400.0);
      ResetBodyMotion();
      player.walkCounter = 0;
      run.specialGauge = 1000;
      ClearAllPools();
      break;
    case ResetMode::ClearPools:
      ClearAllPools();
      break;
    case ResetMode::Continue:
      CloseOverlays();
      run.stageClock = 0;
      run.knockoutDelay = 0;
      PlaceBody(300.0, 300.0, 1200.0, 1000.0);
      ResetBodyMotion();
      player.walkCounter = 0;
      run.specialGauge = 1000;
      // Every heroine comes back at 100, the top of the range the invariant check accepts.
      for (int heroine = 1; heroine <= kHeroineCount; ++heroine) heroineTable[heroine].hitPoints = 100;
      ClearAllPools();
      run.partyOrder[0] = 1;
      run.partyOrder[1] = 2;
      run.partyOrder[2] = 3;
      run.leaderSlot = 1;
      break;
    case ResetMode::NextStage:
      CloseOverlays();
      run.stageClock = 0;
      PlaceBody(400.0, 400.0, 1200.0, 1000.0);
      player.walkCounter = 0;
      ClearAllPools();
      break;
    // Any other mode changes nothing.
    default:
      break;
  }
}

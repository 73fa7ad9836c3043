// The stage scene's frame loop.
#include "app/stage_scene.h"

#include "app/in_stage_menus.h"
#include "app/stage_start.h"
#include "app/state/pools.h"
#include "app/state/run_state.h"
#include "app/state/screen.h"
#include "combat/collisions.h"
#include "combat/effects.h"
#include "combat/enemy_bullets.h"
#include "combat/enemy_removal.h"
#include "combat/enemy_update.h"
#include "combat/world_sprites.h"
#include "input/input_state.h"
#include "input/options_key.h"
#include "platform/platform.h"
#include "player/heroine_table.h"
#include "player/movement.h"
#include "player/party_order.h"
#include "player/player.h"
#include "player/player_shots.h"
#include "player/weapons.h"
#include "ui/frame.h"
#include "ui/hud.h"
#include "ui/options_screen.h"
#include "ui/story_scenes.h"
#include "world/floor.h"

namespace {

constexpr int kFullGauge = 1000;
// Frames a downed leader lies before the party rotates.
constexpr int kKnockoutFrames = 60;
// run.cycle300 wraps back to 0 on reaching this, so it runs 0 to 299.
constexpr int kCycleLength = 300;
// Clearing this stage leads to the ending instead of a next stage.
constexpr int kLastStage = 7;

// Read again on every call, so a leader switch takes effect at the next use.
const HeroineRow& ActiveRow() { return heroineTable[ActiveHeroine()]; }

bool OverlayOpen() { return run.pauseOpen != 0 || run.continueOpen != 0; }

// Everything moves before CheckCollisions, so collisions see this frame's positions.
void StepWorld() {
  MovePlayer();
  MovePlayerShots();
  MoveEnemyBullets();
  UpdateEnemies();
  UpdateEffects();
  CheckCollisions();

  // The clock stops during a clear countdown, so a stage cleared just before the limit never
  // reaches time over; the == test fires only on the exact frame.
  if (run.clearCountdown == 0) run.stageClock += 1;
  if (run.stageClock == kStageTimeLimit) {
    PlayTimeOverScene();  // it leads to the title
    run.stageEnded = 1;
  }
  if (run.fireCooldown > 0) run.fireCooldown -= 1;
  // With a regen of 10, a gauge of 995 becomes 1005 and is cut back to 1000.
  if (run.specialGauge < kFullGauge) {
    run.specialGauge += ActiveRow().gaugeRegen;
    if (run.specialGauge > kFullGauge) run.specialGauge = kFullGauge;
  }
}

// The core has fallen: the map is swept clean once, and the stage ends 239 frames later.
void AdvanceClearCountdown() {
  if (run.clearCountdown < 1) return;
  // The sweep runs on the value 1 only, the countdown's first frame.
  if (run.clearCountdown == 1) {
    DestroyAllEnemies();
    const int* active = PoolActive(PoolKind::EnemyBullet);
    // Slots are freed upward, and the bound is re-read on each pass, so it stays on the top live
    // slot until that slot is freed last.
    for (int slot = 0; slot <= poolCounters[PoolKind::EnemyBullet].highestUsed; ++slot) {
      if (active[slot] == 1) FreeSlot(PoolKind::EnemyBullet, slot);
    }
  }
  run.clearCountdown += 1;
  if (run.clearCountdown == kClearCountdownEnd) {
    run.stageEnded = 1;
    run.scene = run.stage == kLastStage ? SceneId::Ending : SceneId::NextStage;
  }
}

void AdvanceKnockoutDelay() {
  // An open continue prompt stops the count, so one knock-out cannot rotate the party twice.
  if (ActiveRow().hitPoints > 0 || run.continueOpen != 0) return;
  run.knockoutDelay += 1;
  if (run.knockoutDelay < kKnockoutFrames) return;
  const int nobodyLeft = RotateAfterKnockout();
  // Zeroed after each rotation, so a new leader who is already down waits her own 60 frames.
  run.knockoutDelay = 0;
  if (nobodyLeft == 1) OpenContinuePrompt();
}

void HandlePlayInput() {
  // The cost is paid on every frame Special is held. With a gauge of 5 and a cost of 20, the gauge
  // goes to -15 with no shot, and the next frames pay nothing until it regrows past 0.
  if (input.held[Button::Special] == 1) {
    if (run.specialGauge >= 1) {
      // The gauge may drop below 0 here.
      run.specialGauge -= ActiveRow().specialCost;
      if (run.fireCooldown == 0 && run.specialGauge >= 1) FireWeapon(ActiveRow().specialWeapon);
    }
  } else {
    input.latch[Button::Special] = 0;
  }
  // A special volley sets the cooldown, so it blocks the main volley of the same frame.
  if (input.held[Button::Fire] == 1 && run.fireCooldown == 0) FireWeapon(ActiveRow().mainWeapon);

  // Set from the held state on every frame, never latched.
  run.facingLock = input.held[Button::Lock] == 1 ? 1 : 0;

  if (TakePress(Button::Switch)) SwitchLeader();
  // Checked after firing, so shots of the frame that opens the menu still leave.
  if (TakePress(Button::Pause)) OpenPauseMenu();

  // Walking repeats while held; a latch a menu left set blocks its direction until released.
  struct DirectionButton {
    int button;
    int direction;
  };
  constexpr DirectionButton kDirectionButtons[] = {
      {Button::Down, Direction::Down},
      {Button::Left, Direction::Left},
      {Button::Up, Direction::Up},
      {Button::Right, Direction::Right},
  };
  for (const DirectionButton& entry : kDirectionButtons) {
    // A release clears the latch, so a button a menu latched walks again once pressed anew.
    if (input.held[entry.button] == 0) {
      input.latch[entry.button] = 0;
    } else if (input.latch[entry.button] == 0) {
      SetMoveDirection(entry.direction);
    }
  }
}

}  // namespace

void DrawStageFrame() {
  BeginFrame();
  // worldView is 1 only around the world sprites and DrawHud; the banners and overlays draw with
  // it at 0.
  run.worldView = 1;
  // The world's sprites change nothing but pixels; without pixels they are not worked out.
  if (DrawsPixels() == 1) {
    DrawFloor();
    DrawEffects(1);
    DrawEnemies();
    DrawHeroine();
    DrawPlayerShots();
    DrawEffects(2);
    DrawEnemyBullets();
  }
  DrawHud();
  run.worldView = 0;
  DrawHudBanners();
  // The overlays draw last, over the HUD.
  if (run.pauseOpen == 1) DrawPauseMenu();
  if (run.continueOpen == 1) DrawContinuePrompt();
  ShowFrame();
}

void AdvanceStageFrame() {
  if (!OverlayOpen()) StepWorld();
  // Whatever velocity the last input left is used by the step and then zeroed, so walking needs
  // the button held each frame; while an overlay is open it is dropped unused.
  player.velocityX = 0.0;
  player.velocityY = 0.0;
  AdvanceClearCountdown();
  AdvanceKnockoutDelay();
  // The cycle and the row limits keep running while paused.
  run.cycle300 += 1;
  if (run.cycle300 == kCycleLength) run.cycle300 = 0;
  ApplyMenuRowLimits();
}

void HandleStageInput() {
  if (run.pauseOpen == 1) {
    HandlePauseMenuInput();
  } else if (run.continueOpen == 1) {
    HandleContinuePromptInput();
  } else if (run.knockoutDelay == 0) {
    HandlePlayInput();
  } else {
    return;  // a knock-out is pending: no input at all, not even Escape
  }
  // Escape acts while held, not once per press, from any of the three branches.
  if (input.held[Button::Escape] == 1) {
    run.stageEnded = 1;
    run.scene = SceneId::Quit;
  }
}

void RunStageScene() {
  currentScreen = Screen::Stage;
  StartStage();
  while (run.stageEnded == 0) {
    // Returning here leaves stageEnded as it is.
    if (!FrameLoopMayContinue()) return;
    DrawStageFrame();
    AdvanceStageFrame();
    ReadInput();
    HandleStageInput();
    // Options open only if this frame's input did not end the stage.
    if (run.stageEnded == 0 && TakeOptionsKeyPress()) RunOptionsScreen(OptionsBackdrop::Stage);
  }
}

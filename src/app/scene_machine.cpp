#include "app/scene_machine.h"

#include "app/reset_run.h"
#include "app/stage_scene.h"
#include "app/state/run_state.h"
#include "platform/platform.h"
#include "ui/story_scenes.h"
#include "ui/title_screen.h"

void DispatchScene() {
  switch (run.scene) {
    case SceneId::Stage:
      RunStageScene();
      break;
    case SceneId::Title:
      RunTitleScreen();
      // A difficulty was chosen: the game starts from a fresh run. Nothing between that choice
      // and here reads what the reset writes.
      if (run.scene == SceneId::Stage) ResetRun(ResetMode::NewGame);
      break;
    case SceneId::NextStage:
      // No frame of its own: the next dispatch already runs the new stage.
      run.stage += 1;
      ResetRun(ResetMode::NextStage);
      run.scene = SceneId::Stage;
      break;
    case SceneId::Ending:
      PlayEndingScene();
      break;
    default:
      break;
  }
}

void RunSceneMachine() {
  while (true) {
    if (PumpMessages() != 0) break;
    if (run.quitRequested != 0) break;
    if (run.scene == SceneId::Quit) break;
    DispatchScene();
  }
}

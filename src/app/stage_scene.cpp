// The stage scene's frame loop.
#include "app/frame.h"
#include "app/run_state.h"
#include "app/scene_machine.h"
#include "app/screen.h"
#include "input/input_state.h"

void RunStageScene() {
  currentScreen = Screen::Stage;
  run.stageEnded = 0;
  while (run.stageEnded == 0) {
    if (!FrameLoopMayContinue()) return;
    BeginFrame();
    ShowFrame();
    ReadInput();
    if (input.held[Button::Escape] == 1) {
      run.stageEnded = 1;
      run.scene = SceneId::Quit;
      return;
    }
  }
}
